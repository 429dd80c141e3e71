#pragma once
// Correction factors of the HEC-18 pier scour equation and of its complex pier
// foundation method. Lengths in feet, velocities in feet per second, angles in
// degrees. Fractional powers use Power, which throws "Error in x^y with x
// negative and y not an integer" for a negative base.

#include "formulas/Formulas.h"

namespace scour {

// K1 after the angle rule: above 5 degrees of skew the nose shape no longer
// matters and the factor is 1.0. The threshold is 5.0001, so 5 keeps K1.
double EffectiveNoseFactor(double theta, double K1);

// K2 = (cos theta + (L/a) sin theta)^0.65 with L/a limited to 12.
double AttackAngleFactor(double width, double length, double theta);

// K4, the armoring factor of a coarse bed (ArmoringFactor), is with the
// critical velocities it is made of in formulas/Formulas.h (included above).

// Kw, the wide pier in shallow water factor (Johnson's method):
// 2.58 (y/a)^0.34 F^0.65 for F < 1, limited to 1.0, and 1.0 outside the
// method's data range (y/a > 0.8, a/D50 < 50, F >= 1).
double WidePierFactor(double depth, double velocity, double width, double D50);

// Why Kw was set to 1.0, for the report's warnings.
struct WidePierLimits {
    bool deepFlow = false; // y/a > 0.8
    bool fineBed = false; // a/D50 < 50
    bool fastFlow = false; // Froude number >= 1
};
WidePierLimits WidePierFactorLimits(double depth, double velocity, double width, double D50);

// Kh pier: the shielding of the stem by a footing whose top is h1 above the
// bed and whose front edge is f ahead of the stem (HEC-18 fitted cubic).
double PierStemShieldingFactor(double h1, double f, double a);

// a*pc, the width of a full-depth pier that scours like the pile cap of
// thickness T whose bottom is h2 above the bed, in flow of depth y2.
double PileCapEquivalentWidth(double T, double apc, double h2, double y2);

// Sum of the non-overlapping projected widths of the piles of a group seen
// by a flow at angle theta.
double PileGroupProjectedWidth(double theta, int Na, int NL, double Sa, double SL, double Pa, double PL, double K1p);

// Ksp, the pile spacing factor, and Km, the factor of aligned pile rows.
double PileSpacingFactor(double Sa, double Pa, double aproj);
double AlignedRowsFactor(double Sa, double Pa, int NL, int Na, double theta);

// Kh(pg), the factor of a pile group whose top is h3 above the bed.
double PileGroupHeightFactor(double apg, double h3, double y3);

} // namespace scour
