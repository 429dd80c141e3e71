#pragma once
// The reply of the results reader program (scour-results-reader) to the
// program that started it: the steady results it read, or the message of
// the error that stopped it, as bytes written to a pipe.
//
// The reply is checked before anything is taken from it, so that a reader
// that crashed half-way, wrote something else or was stopped is told from
// one that answered:
//   "SCOUR-RESULTS" + version byte + kind byte ('R' results, 'E' error),
//   the body, the FNV-1a hash (64 bits) of everything before it, "END".
// A body is texts (a length of 8 bytes, then the bytes as they are: a name
// in any encoding passes unchanged), counts (8 bytes) and numbers (the 8
// bytes of a double, so NaN and every float32 value pass exactly), in the
// byte order of the machine: the reader is always the program's own, on the
// same machine. A count is checked against the bytes left before anything
// is allocated for it.
//
// Results: units system, plan title, geometry file; the profile names; the
// sections, each with river, reach, station, name and, profile by profile,
// the 26 values of ProfileValues. The results file's name is not sent: the
// program that asked knows it.

#include "readers/HecRasResults.h"

#include <optional>
#include <string>
#include <string_view>

namespace scour {

std::string encodeResultsReply(const PlanResults& results);
std::string encodeErrorReply(const std::string& message);

// A reply read back: either results (their fileName empty) or an error
// message.
struct ResultsReply {
    std::optional<PlanResults> results;
    std::string error;
};
// None when Bytes is not one whole reply (cut short, changed, followed by
// more bytes, or a count beyond its bytes).
std::optional<ResultsReply> decodeResultsReply(std::string_view bytes);

} // namespace scour
