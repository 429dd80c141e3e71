#pragma once
// The steady results of a HEC-RAS plan read from its HDF5 file in this
// process, with the HDF5 library: the work of the results reader program
// (scour-results-reader), the one program that links HDF5.
//
// The HDF5 library (1.10) crashes, hangs or allocates without bound on some
// damaged files, and nothing the program checks beforehand can prevent it.
// Everything else therefore reads results through readPlanResults
// (HecRasResults.h), which runs the reader program in a child process: a
// crash there never takes the windows and their unsaved data with it.
//
// Where the file keeps the results, the checks made and the errors are
// those of readPlanResults (HecRasResults.h), and besides:
// - "FILE can not be read (the file is damaged)": the library fails to
//   follow the file's groups (a damaged link table or local heap), which
//   is not a file without steady results.

#include "readers/HecRasResults.h"

#include <string>

namespace scour {

// The steady results in the HDF5 file HdfFile, read in this process.
PlanResults readResultsFile(const std::string& hdfFile);

} // namespace scour
