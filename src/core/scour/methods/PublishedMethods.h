#pragma once
// The published methods of FHWA's Hydraulic Engineering Circular No. 18,
// "Evaluating Scour at Bridges" (HEC-18, 4th edition 2001 and 5th edition
// 2012), beside the program's own: the critical velocity and the live-bed /
// clear-water condition, live-bed and clear-water contraction scour of every
// zone, and Froehlich's and the HIRE abutment equations for each side.
//
// Inputs come from the numeric form the engine reads (ScourProjectData), in
// internal English units (ft, s, cfs, fps), g = 32.2 ft/s^2:
//   Q1, W1, y1      approach discharge, top width and average depth of the zone
//   D50             approach median particle size of the zone
//   S               energy slope at the approach section
//   Q2              discharge under the bridge as the engine takes it: the
//                   override where given, else the HEC-RAS discharge
//   W2              top width under the bridge
//   y0              depth under the bridge before scour, A2 / W2
//   D50B            median particle size under the bridge
//   abutment type   vertical, wingwall, spill-through (culvert: vertical walls)
//   theta           embankment angle, degrees (90 = at right angles to the flow)
//
// A zone without approach flow (Q1, W1 or y1 zero) has no value from any
// method; a zone without flow width under the bridge has no contraction
// scour; an abutment without obstructed length has no Froehlich value. Such
// values are empty (std::nullopt), shown "n/a".

#include "formulas/Formulas.h"
#include "scour/ScourProjectData.h"
#include "scour/WindowKind.h"
#include "scour/ZoneValues.h"
#include "scour/engine/Engine.h"

#include <optional>

namespace scour {

constexpr double MethodsGravity = 32.2; // ft/s^2

// HEC-18's critical velocity, hec18CriticalVelocity (Vc = Ku y^(1/6)
// D50^(1/3), Ku = 11.17 in English units), is in formulas/Formulas.h with the
// program's own critical velocities.

// Fall velocity (fps) of natural sand grains of median size D50 (ft) in water
// at 20 degrees C, by Ferguson and Church (2004), in place of HEC-18's chart:
// w = R g D^2 / (18 nu + (0.75 R g D^3)^0.5), D in m, R = 1.65,
// nu = 1.0e-6 m^2/s, g = 9.81 m/s^2; converted to fps.
double fallVelocity(double d50);

// HEC-18 (5th ed.): the exponent k1 of the live-bed equation by
// the mode of bed material transport, V*/w: below 0.50 contact bed load
// 0.59; 0.50 to 2.0 some suspended load 0.64; above 2.0 mostly suspended
// 0.69.
double liveBedExponent(double shearOverFall);

// HEC-18 (5th ed., modified Laursen): the average depth in the
// contracted section after live-bed scour,
// y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1.
double liveBedContractionDepth(double y1, double q1, double q2, double w1, double w2, double k1);

// HEC-18 (5th ed., Laursen): the average depth in the contracted
// section after clear-water scour, y2 = (Ku Q^2 / (Dm^(2/3) W^2))^(3/7),
// Ku = 0.0077 (English), Dm = 1.25 D50 of the bed under the bridge: the
// program's Laursen clear-water depth of the unit discharge Q / W.
double clearWaterContractionDepth(double q2, double w2, double d50Bridge);

// HEC-18 (4th ed., Froehlich): the abutment scour depth
// ys = ya (2.27 K1 K2 (L'/ya)^0.43 Fr^0.61 + 1), with ya the average depth
// of the overbank flow, L' the length of the obstructed flow and Fr the
// Froude number of the obstructed flow.
double froehlichAbutmentScour(double ya, double k1, double k2, double obstructedLength, double froude);

// HEC-18 (4th ed., HIRE): the abutment scour depth
// ys = 4 y1 Fr^0.33 (K1 / 0.55) K2, for abutments where L'/y1 > 25.
double hireAbutmentScour(double y1, double k1, double k2, double froude);

// HEC-18 (4th ed.): the abutment shape coefficient K1 of an
// abutment type (1 vertical 1.00, 2 wingwall 0.82, 3 spill-through 0.55).
double abutmentShapeCoefficient(double abutmentType);

// HEC-18 (4th ed., Froehlich): the embankment angle coefficient
// K2 = (theta / 90)^0.13.
double embankmentAngleCoefficient(double thetaDegrees);

// HIRE applies where the obstructed length is more than 25 times the depth.
constexpr double HireLengthRatio = 25.0;

template <typename T> using ZoneOptional = ZoneArray<std::optional<T>>;

// Every method's values for a project. Zone values are indexed left overbank,
// channel, right overbank; side values left and right (the channel element
// stays empty).
struct PublishedMethodsResults {
    // Contraction scour, per zone.
    ZoneOptional<double> V1, Vc;
    ZoneOptional<bool> liveBed; // the condition: V1 > Vc
    ZoneOptional<double> fallVelocity, shearVelocity, k1;
    ZoneOptional<double> liveBedY2, liveBedYs, clearWaterY2, clearWaterYs;
    // Abutment scour, per side with its overbank zone.
    ZoneOptional<double> obstructedLength, froude, K1, K2;
    ZoneOptional<double> froehlichYs, hireYs;
    ZoneOptional<bool> hireInRange;
};

// The published methods on the numeric form of a project of the window of
// Kind (the culvert's side walls count as vertical walls).
PublishedMethodsResults computePublishedMethods(const ScourProjectData& data, WindowKind kind);

// The program's own values beside them, from a run of the engine, both
// before the safety factor: the contraction scour depth ys of each zone, and
// the abutment (side wall) scour depth Kt Ke ysa of each side.
ZoneValues programContractionScour(const ScourResults& run);
ZoneValues programAbutmentScour(const ScourResults& run);

} // namespace scour
