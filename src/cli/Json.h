#pragma once
// A small JSON writer for `scour results`: one object, keys in the order
// written, numbers with 17 significant digits so that they read back to the
// same double, non-finite numbers as the strings "inf", "-inf", "nan".

#include <optional>
#include <string>
#include <vector>

namespace scour::cli {

class JsonObject {
public:
    void number(const std::string& key, double value);
    void integer(const std::string& key, long long value);
    void boolean(const std::string& key, bool value);
    void string(const std::string& key, const std::string& value);
    void numbers(const std::string& key, const std::vector<double>& values);
    void booleans(const std::string& key, const std::vector<bool>& values);
    void strings(const std::string& key, const std::vector<std::string>& values);
    // A nested object written by another JsonObject.
    void object(const std::string& key, const JsonObject& value);
    // An array of nested objects.
    void objects(const std::string& key, const std::vector<JsonObject>& values);
    // Numbers where NaN means "no value" (a zone without flow): null.
    void numberOrNull(const std::string& key, double value);
    void numbersOrNull(const std::string& key, const std::vector<double>& values);
    // A text where an empty one means "no value": null.
    void stringOrNull(const std::string& key, const std::string& value);
    // Booleans where an empty value means "no value": null.
    void optionalBooleans(const std::string& key, const std::vector<std::optional<bool>>& values);

    std::string text() const; // "{...}" without a trailing newline

    static std::string formatNumber(double value);
    static std::string formatNumberOrNull(double value); // null for NaN
    static std::string quote(const std::string& value);

private:
    void key(const std::string& key);
    std::string m_body;
};

} // namespace scour::cli
