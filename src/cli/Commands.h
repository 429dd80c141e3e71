#pragma once
// The commands of `scour`, each in the file of its subsystem. Each takes the
// words after the command name and returns the exit status: 0 success, 1 the
// program's own error (its message on standard error), 2 a usage error.

#include "CliCommon.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace scour::cli {

using Words = std::vector<std::string>;

int runReport(const Words& words, std::ostream& out);
int runResults(const Words& words, std::ostream& out);
int runBatch(const Words& words, std::ostream& out);
int runDraw(const Words& words, std::ostream& out);
int runHecras(const Words& words, std::ostream& out);
int runTool(const Words& words, std::ostream& out);
int runVc(const Words& words, std::ostream& out);
int runRiprap(const Words& words, std::ostream& out);
int runCompare(const Words& words, std::ostream& out);
int runPiers(const Words& words, std::ostream& out);

// Project kinds, one function per file kind, each in its subsystem's file
// (AbutmentCli.cpp, CulvertCli.cpp, PierCli.cpp, RockCli.cpp).
ProjectKind abutmentKind();
ProjectKind culvertKind();
ProjectKind pierKind();
ProjectKind rockKind();

// Columns of the batch summary after file, kind and status.
extern const std::vector<std::string> kBatchColumns;

} // namespace scour::cli
