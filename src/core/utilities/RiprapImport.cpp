#include "utilities/RiprapImport.h"

#include "scour/ProjectFile.h"
#include "support/Error.h"
#include "support/NumberText.h"
#include "support/TextFile.h"

namespace scour {

void ImportProjectContent(const std::string& content, bool riprapAtAbutmentMode, AbutRipText& text)
{
    std::string_view firstLine;
    TextLines(content).next(firstLine);
    const std::string first(firstLine);
    if (first.substr(0, 9) != "KORVALDIN")
        RaiseError("Not a ABUTMENT/CULVERT SCOUR file");
    const bool current = first.size() > 11 && first.substr(11, 6) == "033004";

    const WindowKind kind = riprapAtAbutmentMode ? WindowKind::Abutment : WindowKind::Culvert;
    ScourProjectText p = newProjectText(kind);
    p.abutmentType = ZoneTexts {}; // a file that ends before the type lines empties the boxes
    try {
        parseProjectFile(content, kind, p);
    } catch (const Error& e) {
        // A short file: the records read so far are kept, the rest stay blank.
        if (std::string(e.what()) != "Read beyond end of file")
            throw;
    }

    text.units = p.options.unitOption;
    text.QLEd = p.Q2hecras.left();
    text.QCEd = p.Q2hecras.channel();
    text.QREd = p.Q2hecras.right();
    if (current) {
        text.QOLEd = p.Q2override.left();
        text.QoCEd = p.Q2override.channel();
        text.QoREd = p.Q2override.right();
    }
    text.ComboBox4 = riprapAtAbutmentMode ? p.abutmentType.left() : "Vertical";
    text.ComboBox5 = riprapAtAbutmentMode ? p.abutmentType.right() : "Vertical";
    text.SetbackLEd = p.setback.left();
    text.SetbackREd = p.setback.right();
    text.WBLEd = p.W2.left();
    text.WBCEd = p.W2.channel();
    text.WBREd = p.W2.right();

    // The average depth of each zone under the bridge: its area over its top width.
    std::string* depths[] = { &text.d0DSLEd, &text.d0DSCEd, &text.d0DSREd };
    for (int z = 1; z <= 3; ++z) {
        const double width = WordAsDouble(p.W2[z], 1);
        *depths[z - 1] = width <= 0.0001 ? "0" : FormatNumberTrim(12, 4, WordAsDouble(p.A2[z], 1) / width);
    }
    // An overbank without width under the structure (a culvert whose walls
    // stand at the channel banks) has no flow: it is absent, its boxes blank.
    struct Overbank {
        int zone;
        std::string *depth, *Q, *Qo, *W, *setback;
    };
    for (const Overbank& o : { Overbank { 1, &text.d0DSLEd, &text.QLEd, &text.QOLEd, &text.WBLEd, &text.SetbackLEd },
             Overbank { 3, &text.d0DSREd, &text.QREd, &text.QoREd, &text.WBREd, &text.SetbackREd } })
        if (WordAsDouble(p.W2[o.zone], 1) <= 0.0001)
            for (std::string* field : { o.depth, o.Q, o.Qo, o.W, o.setback })
                field->clear();
    // Results of an earlier Compute do not belong to the imported values.
    ClearAbutRipResults(text);
}

void ImportProjectValues(const std::string& fileName, bool riprapAtAbutmentMode, AbutRipText& text)
{
    readingFile(fileName, [&] { ImportProjectContent(readTextFile(fileName), riprapAtAbutmentMode, text); });
}

} // namespace scour
