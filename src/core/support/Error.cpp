#include "support/Error.h"

#include <new>
#include <string>

namespace scour {

void RaiseError(const std::string& text)
{
    throw Error(text);
}

std::string describeFailure(const std::exception& e, const std::string& action)
{
    if (dynamic_cast<const Error*>(&e))
        return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
        return "Not enough memory to " + action;
    return std::string("The command failed: ") + e.what();
}

void rethrowNamingFile(const std::string& fileName)
{
    try {
        throw;
    } catch (const Error& e) {
        const std::string message = e.what();
        if (message.find(fileName) != std::string::npos)
            throw;
        RaiseError(fileName + ": " + message);
    } catch (const std::bad_alloc&) {
        RaiseError("Not enough memory to read " + fileName);
    } catch (const std::length_error&) {
        RaiseError("Not enough memory to read " + fileName);
    }
}

} // namespace scour
