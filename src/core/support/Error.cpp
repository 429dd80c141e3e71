#include "support/Error.h"

#include <new>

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

} // namespace scour
