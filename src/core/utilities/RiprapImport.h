#pragma once
// "Import..." of the abutment/culvert riprap window: fills the riprap fields
// from an abutment (.scf) or culvert (.csf) project file of any generation,
// read by the project file reader (scour/ProjectFile.h).
//
// Fields set: the unit option; the HEC-RAS discharges under the bridge (for
// the older generations the approach discharge less the discharge over the
// road, as the reader rebuilds them); the override discharges (current
// generation only); the abutment types (abutment mode; culvert mode sets
// both to "Vertical"); the setbacks; the top widths under the bridge; and the
// flow depths as the bridge area over its top width (FormatNumberTrim 12, 4;
// "0" for a width not above 0.0001). Nothing else is altered.

#include "utilities/Riprap.h"

#include <string>

namespace scour {

// Imports file Content. Throws "Not a ABUTMENT/CULVERT SCOUR file" when the
// first line does not start with "KORVALDIN", and the reader's errors for a
// record that does not read; a file shorter than the layout imports what it
// holds and empties the fields of the missing lines.
void ImportProjectContent(const std::string& content, bool riprapAtAbutmentMode, AbutRipText& text);

// ImportProjectContent on the file FileName; throws "Can not open file " +
// FileName + ": " + the reason when it cannot be read, and the content's
// errors after FileName + ": ".
void ImportProjectValues(const std::string& fileName, bool riprapAtAbutmentMode, AbutRipText& text);

} // namespace scour
