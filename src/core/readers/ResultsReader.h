#pragma once
// Reading a HEC-RAS results file (HDF5) in a child process.
//
// The HDF5 library crashes, hangs or allocates without bound on some
// damaged files (eight changed bytes in a local heap are enough), and the
// program cannot prevent it. So the program never reads HDF5 itself: it
// starts the results reader program (scour-results-reader, the one program
// that links HDF5; HecRasResultsFile.h) on the file, reads its reply
// (ResultsTransfer.h) from a pipe, and waits for it within limits:
// - the reader limits its own processor time and address space before it
//   opens the file (setrlimit), and writes no core file. Its command line:
//   scour-results-reader --seconds S --memory-mb M -- FILE;
// - the program kills it when it has not answered within the time limit, or
//   when its reply grows beyond what the memory limit lets it build.
// A reader that crashed, was killed or answered with anything but a whole
// reply leaves the message "FILE can not be read (the file is damaged)";
// the program and its windows go on. A whole reply is taken as it is: the
// results, or the reader's own error message (the words of readPlanResults).
//
// The reader is looked for beside the running program, then where the
// installation puts it (libexec/quenmark-scour beside bin/), then in the
// build folder the program was built in (for the programs and tests run
// from there). Errors:
// - "Can not read FILE: the results reader scour-results-reader is not
//   installed beside the program";
// - "Can not read FILE: " + the system's reason when it can not be started.

#include "readers/HecRasResults.h"

#include <cstddef>
#include <string>

namespace scour {

// What the reader may take.
struct ResultsReaderLimits {
    // Wall-clock time of the whole read, and processor time of the reader.
    int seconds = 60;
    // Address space of the reader. Under AddressSanitizer, which reserves
    // terabytes of shadow memory, the reader sets no such limit.
    std::size_t memoryMegabytes = 4096;
};

// The file name of the results reader program; empty when there is none.
std::string resultsReaderProgram();

// The steady results in HdfFile, read by the program Reader in a child
// process within Limits.
PlanResults readPlanResultsWith(
    const std::string& reader, const std::string& hdfFile, const ResultsReaderLimits& limits = {});

} // namespace scour
