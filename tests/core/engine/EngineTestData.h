#pragma once
// A small crossing in numeric form for the engine tests: a 150 ft channel
// 10 ft deep under the bridge between two shallow overbanks, English units,
// every option computed by the program.

#include "scour/ScourProjectData.h"

namespace scour::test {

inline ZoneValues zv(double l, double c, double r)
{
    return ZoneValues { { l, c, r } };
}

inline ScourProjectData crossingData()
{
    ScourProjectData d;
    d.safetyFactor = 1.3;
    d.Q1 = zv(2000, 10000, 3000);
    d.W1 = zv(400, 150, 400);
    d.y1 = zv(4, 12, 5);
    d.D50approach = zv(0.002, 0.01, 0.003);
    d.bankSlopeZ = zv(2, 0, 2);
    d.energySlope = 0.002;
    d.dsWS = 100;
    d.Q2hecras = d.Q2 = zv(1500, 11000, 2500);
    d.W2 = zv(200, 150, 250);
    d.y0 = zv(4, 10, 5);
    d.A2 = zv(800, 1500, 1250);
    d.lowChordDS = zv(109, 109, 109);
    d.abutmentType = zv(AbutmentVertical, 0, AbutmentVertical);
    d.setback = zv(100, 0, 100);
    d.D50bridge = zv(0.002, 0.01, 0.003);
    d.usWS = 101;
    d.lowChordUS = zv(110, 110, 110);
    d.X1 = d.X2 = zv(1, 0, 1);
    d.X1overX2 = zv(1, 0, 1);
    d.skewAngle = zv(90, 0, 90);
    d.lateralMigration = "No";
    for (int z = 1; z <= 3; ++z)
        d.usDepth[z] = d.usWS - d.dsWS + d.y0[z];
    return d;
}

} // namespace scour::test
