#include "Json.h"

#include "support/NumberText.h"

#include <cmath>
#include <cstdio>

namespace scour::cli {

std::string JsonObject::formatNumber(double value)
{
    if (std::isnan(value))
        return "\"nan\"";
    if (std::isinf(value))
        return value < 0 ? "\"-inf\"" : "\"inf\"";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

std::string JsonObject::formatNumberOrNull(double value)
{
    return std::isnan(value) ? "null" : formatNumber(value);
}

std::string JsonObject::quote(const std::string& text)
{
    // JSON is UTF-8: a name written in another encoding (HEC-RAS on Windows
    // writes Latin-1) is converted, never passed on as invalid bytes.
    const std::string value = Utf8Text(text);
    std::string out = "\"";
    for (unsigned char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    out += "\"";
    return out;
}

void JsonObject::key(const std::string& k)
{
    if (!m_body.empty())
        m_body += ",\n";
    m_body += "  " + quote(k) + ": ";
}

void JsonObject::number(const std::string& k, double value)
{
    key(k);
    m_body += formatNumber(value);
}

void JsonObject::integer(const std::string& k, long long value)
{
    key(k);
    m_body += std::to_string(value);
}

void JsonObject::boolean(const std::string& k, bool value)
{
    key(k);
    m_body += value ? "true" : "false";
}

void JsonObject::string(const std::string& k, const std::string& value)
{
    key(k);
    m_body += quote(value);
}

void JsonObject::numbers(const std::string& k, const std::vector<double>& values)
{
    key(k);
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i)
        m_body += (i ? ", " : "") + formatNumber(values[i]);
    m_body += "]";
}

void JsonObject::booleans(const std::string& k, const std::vector<bool>& values)
{
    key(k);
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i)
        m_body += std::string(i ? ", " : "") + (values[i] ? "true" : "false");
    m_body += "]";
}

void JsonObject::strings(const std::string& k, const std::vector<std::string>& values)
{
    key(k);
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i)
        m_body += (i ? ", " : "") + quote(values[i]);
    m_body += "]";
}

void JsonObject::object(const std::string& k, const JsonObject& value)
{
    key(k);
    std::string inner = value.text();
    // Indent the nested object's lines one level further.
    std::string indented;
    for (char c : inner) {
        indented.push_back(c);
        if (c == '\n')
            indented += "  ";
    }
    m_body += indented;
}

void JsonObject::stringOrNull(const std::string& k, const std::string& value)
{
    key(k);
    m_body += value.empty() ? std::string("null") : quote(value);
}

void JsonObject::numberOrNull(const std::string& k, double value)
{
    key(k);
    m_body += formatNumberOrNull(value);
}

void JsonObject::numbersOrNull(const std::string& k, const std::vector<double>& values)
{
    key(k);
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i)
        m_body += (i ? ", " : "") + formatNumberOrNull(values[i]);
    m_body += "]";
}

void JsonObject::optionalBooleans(const std::string& k, const std::vector<std::optional<bool>>& values)
{
    key(k);
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i)
        m_body += std::string(i ? ", " : "") + (!values[i] ? "null" : *values[i] ? "true" : "false");
    m_body += "]";
}

void JsonObject::objects(const std::string& k, const std::vector<JsonObject>& values)
{
    key(k);
    if (values.empty()) {
        m_body += "[]";
        return;
    }
    // One object after the other, each indented one level further than the
    // key: "[\n    {\n      ...\n    },\n    {...}\n  ]".
    m_body += "[";
    for (size_t i = 0; i < values.size(); ++i) {
        m_body += i ? ",\n    " : "\n    ";
        for (char c : values[i].text()) {
            m_body.push_back(c);
            if (c == '\n')
                m_body += "    ";
        }
    }
    m_body += "\n  ]";
}

std::string JsonObject::text() const
{
    if (m_body.empty())
        return "{}";
    return "{\n" + m_body + "\n}";
}

} // namespace scour::cli
