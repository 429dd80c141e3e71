#pragma once
// Local scour at a single pier by the Sheppard-Melville equation (FDOT;
// HEC-18 5th edition), shown beside the CSU equation of PierCompute.h:
//
//   a* = Ksf (a cos theta + L sin theta)
//   Vc = 5.75 u*c log10(5.53 y1 / D50)            (critical velocity)
//   Vlp = max(5 Vc, 0.6 sqrt(g y1))               (live-bed peak velocity)
//   f1 = tanh((y1/a*)^0.4)
//   f2 = 1 - 1.2 (ln(V1/Vc))^2
//   f3 = (a*/D50) / (0.4 (a*/D50)^1.2 + 10.6 (a*/D50)^-0.13)
//   ys/a* = 0                                       V1/Vc < 0.4
//         = 2.5 f1 f2 f3                            0.4 <= V1/Vc < 1
//         = f1 (2.2 (V1/Vc - 1)/(Vlp/Vc - 1)
//               + 2.5 f3 (Vlp/Vc - V1/Vc)/(Vlp/Vc - 1))   1 <= V1/Vc <= Vlp/Vc
//         = 2.2 f1                                  V1/Vc > Vlp/Vc
//
// u*c (ft/s, D50 in mm) = 0.0377 + 0.041 D50^1.4 for 0.1 <= D50 < 1 mm and
// 0.1 D50^0.5 - 0.0213 / D50 for 1 <= D50 <= 100 mm; outside 0.1-100 mm the
// equation does not apply. Ksf = 1.0 for circular and round-nosed piers,
// 0.86 + 0.97 |theta - pi/4|^4 (theta in radians) for square-nosed piers;
// sharp-nosed piers have no published factor and take 1.0.

#include <string>

namespace scour {

// The nose shape of a pier stem.
enum class PierNose { Square, Round, Circular, Sharp };

// "square", "round", "circular", "sharp".
std::string pierNoseKey(PierNose nose);

// The nose shape an entered K1 stands for, as the pier window's pick menu
// writes it: 1.1 square, 0.9 sharp, any other value round.
PierNose pierNoseFromK1(double K1);

struct SheppardMelvilleResult {
    // False when the equation does not apply (D50 outside 0.1-100 mm, no
    // depth or width); Note then says why, ys and the values not computed
    // are NaN.
    bool applies = false;
    // Why it does not apply, or what was assumed (the sharp nose's 1.0).
    std::string note;
    double aProj = 0; // ft, projected width a cos theta + L sin theta
    double Ksf = 0; // shape factor
    double aStar = 0; // ft, effective width Ksf aProj
    double D50mm = 0; // mm
    double ustarC = 0; // ft/s, critical shear velocity
    double Vc = 0; // ft/s
    double Vlp = 0; // ft/s
    double f1 = 0, f2 = 0, f3 = 0;
    double ys = 0; // ft
};

// Y1 and A, L and D50 in ft, V1 in ft/s, Theta in degrees (its absolute
// value is used). A blank value is NaN. L is needed only at an angle of
// attack. The intermediates computed before a reason not to apply stay
// filled (the projected width and Ksf without D50); F2 is NaN at V1 = 0.
SheppardMelvilleResult sheppardMelville(
    double y1, double V1, double a, double L, double thetaDegrees, PierNose nose, double D50);

} // namespace scour
