#pragma once
// The critical (incipient motion) velocity of a non-cohesive bed, the tests
// that tell live-bed from clear-water scour, the clear-water contraction scour
// depths and the armoring factor K4 of a pier: each formula once, each bed
// size or velocity at which a formula changes a named constant. The scour
// engine, the pier module, the published methods and the critical velocity
// calculator all take them from here.
//
//   HEC-18's critical velocity (the approach section, the pier's armoring
//   and Laursen's clear-water method):
//                             Vc = Ku y^(1/6) D^(1/3),  Ku = 11.17
//   Neill's competent velocity (the curves of HEC-18 fitted in three ranges
//   of the median size D50):
//     D50 >= 0.1 ft:          Vc = 11.5 y^0.167 D50^(1/3)
//     D50 <= 0.001 ft:        Vc = sqrt(y)
//     otherwise:              Vc = 11.5 y^(0.123 / D50^0.2) D50^0.35
//   Laursen's critical velocity, of the effective size Dm = 1.25 D50:
//                             Vc = 11.17 y^(1/6) (1.25 D50)^(1/3)
//
// The clear-water depth y2 is the depth at which q / y2 equals Vc(y2).
//
// Everything is in internal English units: depths and sizes in ft, velocities
// in fps, unit width discharges in cfs/ft, shear stresses in psf. Fractional
// powers go through `Power`, so a negative depth or size throws "Error in x^y
// with x negative and y not an integer" (also the square root of a negative
// depth).

namespace scour {

// ---- Bed sizes and velocities at which a formula changes ------------------

// Bounds of the three ranges of Neill's curves, ft: from 0.1 ft (30 mm) up
// the coarse curve; up to and including 0.001 ft (0.3 mm) the fine one
// (HEC-18's fit of Neill's competent velocity curves).
constexpr double kNeillCoarseD50 = 0.1;
constexpr double kNeillFineD50 = 0.001;

// The smallest median size of HEC-18's clear-water equations and critical
// velocity, ft (0.2 mm): a finer bed in clear water is outside their range.
constexpr double ClearWaterSmallestD50 = 0.2 / 304.8;

// A bed armors a pier's scour hole (K4 below 1) only when its D50 is at
// least 2 mm and its D95 at least 20 mm (HEC-18), in ft.
constexpr double kArmoringSmallestD50 = 0.002 / 0.3048;
constexpr double kArmoringSmallestD95 = 0.02 / 0.3048;

// K4 is 1.0 unless Vc50 exceeds Vi95 by more than this, fps (the program's
// tolerance of the comparison).
constexpr double kArmoringVelocityTolerance = 0.0001;

// The smallest K4 (HEC-18).
constexpr double kArmoringSmallestFactor = 0.4;

// ---- Coefficients -------------------------------------------------------

// HEC-18's Ku of the critical velocity in English units (6.19 in SI).
constexpr double kCriticalVelocityKu = 11.17;

// Laursen's effective bed size Dm = 1.25 D50 (HEC-18).
constexpr double kLaursenSizePerD50 = 1.25;

// Laursen's clear-water coefficient Ku in English units (0.025 in SI), as
// HEC-18 publishes it.
constexpr double kLaursenClearWaterKu = 0.0077;

// Neill's curves: the coefficient of the coarse and middle ranges and the
// fine range's coefficient of the clear-water depth (the published fit for
// silts, (q / (2.84 D50^0.15))^0.67).
constexpr double kNeillCoefficient = 11.5;
constexpr double kNeillFineClearWaterCoefficient = 2.84;

// The program's critical shear stress of the bed, psf per ft of D50, and the
// unit weight of water, lb/ft^3, of the boundary shear stress gamma y S.
constexpr double kCriticalShearPerD50 = 4.0;
constexpr double kUnitWeightWater = 62.4;

// The incipient velocity at a pier, Vi = 0.645 (D / a)^0.053 Vc (HEC-18).
constexpr double kIncipientCoefficient = 0.645;
constexpr double kIncipientExponent = 0.053;

// ---- Critical velocities ------------------------------------------------

// HEC-18's critical velocity (fps) for flow depth Y (ft) over bed material of
// size D (ft): Ku y^(1/6) D^(1/3).
double hec18CriticalVelocity(double y, double d);

// Neill's critical velocity (fps) for flow depth Y (ft) over bed material of
// median size D50 (ft).
double NeillCriticalVelocity(double y, double d50);

// Laursen's critical velocity (fps) for flow depth Y (ft) and median size D50
// (ft): HEC-18's of the effective size 1.25 D50.
double LaursenCriticalVelocity(double y, double d50);

// ---- Live bed or clear water --------------------------------------------

// The critical shear stress of a bed of median size D50 (ft), psf: 4 D50.
double criticalShearStress(double d50);

// The boundary shear stress of flow of depth Y (ft) on energy slope S, psf:
// gamma y S.
double boundaryShearStress(double y, double slope);

// Live bed when the approach velocity exceeds the critical velocity
// (HEC-18), clear water otherwise; equal velocities are clear water.
bool liveBedByVelocity(double velocity, double criticalVelocity);

// Live bed when the boundary shear stress exceeds the critical shear stress
// (the program's test with Neill's method), clear water otherwise.
bool liveBedByShear(double boundaryShear, double criticalShear);

// ---- Clear-water contraction scour depths -------------------------------

// Clear-water contraction scour flow depth (ft) by Neill's curves for unit
// width discharge Q (cfs/ft) and median size D50 (ft).
double NeillClearWaterDepth(double q, double d50);

// Clear-water contraction scour flow depth (ft) by Laursen's equation for
// unit width discharge Q (cfs/ft) and median size D50 (ft):
// (0.0077 q^2 / Dm^(2/3))^(3/7).
double LaursenClearWaterDepth(double q, double d50);

// The clear-water scour flow depth of an arched culvert zone, whose flow
// area at a depth Y is less than the rectangle's by K (K = d (d/c)^2 / 3 with
// d = min(Y0, C), Y0 the zone's hydraulic depth and C the channel's upstream
// crown elevation as the engine passes it): the root of
// Vc(y) (y - K) - q with Neill's curves, by Newton's method from 5 G, never
// less than G, the rectangular culvert's depth. Equation 7 (D50 >= 0.1 ft,
// with the published rounded exponents 0.333 and 0.167), equation 5
// (D50 below 0.001 ft; 0.001 ft itself is equation 6, unlike Neill's
// curves above) and equation 6 between. A root not found in 100 corrections
// throws "After 100 cycle can not solve Equation N"; a vanishing derivative
// of equation 6 throws "Numberical unstable".
double archedCulvertClearWaterDepth(double g, double q, double d50, double y0, double crown);

// The residual of equation N (5, 6 or 7) of archedCulvertClearWaterDepth at
// depth Y and its derivative in Y, for bed size D50, arched area K and unit
// discharge Q.
int archedCulvertEquation(double d50);
double archedCulvertResidual(int equation, double y, double d50, double k, double q);
double archedCulvertResidualSlope(int equation, double y, double d50, double k);

// ---- The armoring of a pier's scour hole -------------------------------

// Whether a bed of sizes D50 and D95 (ft) armors: D50 >= 2 mm and D95 >= 20 mm.
bool bedArmors(double D50, double D95);

// The velocity (fps) at which scour starts at a pier of width A (ft) in a
// bed of size D (ft) whose critical velocity is Vc: 0.645 (D / a)^0.053 Vc.
double pierIncipientVelocity(double d, double width, double criticalVelocity);

// The critical velocity of the Sheppard-Melville pier equation (FDOT; HEC-18
// 5th edition) applies to beds of D50 from 0.1 to 100 mm; its critical shear
// velocity changes form at 1 mm.
constexpr double kSheppardSmallestD50mm = 0.1;
constexpr double kSheppardCoarseD50mm = 1.0;
constexpr double kSheppardLargestD50mm = 100.0;

// u*c in ft/s for D50 in mm (within the range above): 0.0377 + 0.041
// D50^1.4 below 1 mm, 0.1 D50^0.5 - 0.0213 / D50 from 1 mm.
double sheppardCriticalShearVelocity(double D50mm);
// Vc = 5.75 u*c log10(5.53 y1 / D50), ft/s, y1 and D50 in one unit.
double sheppardCriticalVelocity(double ustarC, double y1, double D50);

// K4, the armoring factor of a coarse bed (D50 >= 2 mm and D95 >= 20 mm):
// 0.4 VR^0.15 with VR = (V - Vi50) / (Vc50 - Vi95), at least 0.4; 1.0 for a
// fine bed or when Vc50 does not exceed Vi95.
double ArmoringFactor(double width, double velocity, double depth, double D50, double D95);

} // namespace scour
