#pragma once
// Open-channel hydraulics of a surveyed cross section.
//
// TChannel holds the Manning data shared by every channel shape and the
// standard-step water surface profiles; TgeneralChannel is a surveyed
// section (station/elevation points) split into three Manning zones at the
// bank points: left overbank, channel, right overbank. Depths are measured
// from the lowest ground point (the thalweg).
//
// Units are English throughout: ft, ft2, cfs, fps; Manning's constant 1.486
// and gravity 32.2 ft/s2 are built in.
//
// Errors (scour::Error): "Error in getwaterdepth, after 100 cycle not
// converge", "Not converge at trapeziodal channel critical depth", "Error in
// GetVelocityAtQD", "Error in GetHwStepSubCritical, Undefined flow region",
// "ERROR in TChannel.GetHwStepSubcritical, not converge at step " + step,
// "Error in GetTwStepSuperCritical, flow region not defined", and the errors
// of Power (MathU.h).

#include "support/Arrays.h"
#include "support/VertList.h"

#include <array>
#include <string>

namespace scour {

class TChannel {
public:
    static constexpr int ProfileStations = 101;
    static constexpr double ManningConstant = 1.486; // English units
    static constexpr double Gravity = 32.2; // ft/s2

    TChannel(double slope, double nChannel);
    virtual ~TChannel() = default;

    double Slope = 0.0; // bed and energy slope used by Manning's equation, ft/ft
    double nChannel = 0.0; // Manning n of the main channel
    double EnergySlope = 0.0; // found by GetVelocityAtQD
    // Results of the step profiles at the 101 computation stations; index 0
    // is the downstream end of the reach.
    struct ProfileTable {
        std::array<double, ProfileStations> Depth {};
        std::array<double, ProfileStations> Energy {}; // total energy elevation
        std::array<double, ProfileStations> Velocity {};
    } Profile;
    // The message of the last supercritical profile that did not converge
    // (empty otherwise); a window shows it in a box titled "Error Message".
    std::string ProfileMessage;

    virtual double FlowArea(double depth) = 0;
    virtual double WettedPerimeter(double depth) = 0;
    virtual double TopWidth(double depth) = 0;
    // Manning discharge at Depth with Slope.
    virtual double NormalDischarge(double depth);
    // Depth at which the specific force A*sqrt(A/T) equals Q/sqrt(g).
    virtual double CriticalDepth(double q);
    // Slope at which the normal depth of Q equals its critical depth.
    virtual double CriticalSlope(double q);
    // Subcritical profile computed upstream from the tailwater depth over a
    // reach of ReachLength in 100 steps; returns the upstream specific energy.
    virtual double GetHwStepSubCritical(double q, double tailwaterDepth, double reachLength, double alpha);
    // Supercritical profile computed downstream from the headwater depth;
    // returns the downstream specific energy. When a step does not converge
    // it sets ProfileMessage, leaves Profile as it was and returns NaN.
    virtual double GetTwStepSuperCritical(double q, double headwaterDepth, double reachLength, double alpha);

    // The friction slope carrying Q through area A with hydraulic radius R;
    // 9999 for an area below 1e-10.
    static double ManningSlope(double q, double n, double area, double radius);
    double HydraulicRadius(double depth);
    double ManningVelocity(double depth);
    // Normal depth of Q by bisection between 0 and 100 ft; 9999 when the
    // slope is not positive.
    double GetWaterDepth(double q);
};

class TgeneralChannel : public TChannel {
public:
    // Points carry station as X and elevation as Y; the bank stations should
    // be vertices of Points (see buildChannelPoints), each bank index is the
    // vertex nearest to the ground at that station.
    TgeneralChannel(const TVertList& points, double leftBankSta, double rightBankSta, double slope, double nLeft,
        double nChannel, double nRight);

    double FlowArea(double depth) override;
    double WettedPerimeter(double depth) override;
    double TopWidth(double depth) override;
    double NormalDischarge(double depth) override;
    // Depth of least specific energy for Q, the velocity head weighted by the
    // zone discharges (found by a coarse and a fine scan).
    double CriticalDepth(double q) override;

    int LowestPointIndex() const;
    double ThalwegElevation() const;
    double LeftWaterEdge(double waterSurface) const;
    double RightWaterEdge(double waterSurface) const;
    void ComputeZoneRadii(double depth);
    void ComputeZoneVelocities(double depth);
    // Finds EnergySlope such that the three Manning zone discharges at Depth
    // add up to Q within 0.001 cfs; fills the zone velocities and discharges.
    // A depth below 1e-10 sets EnergySlope to 0 and leaves the discharges.
    void GetVelocityAtQD(double q, double depth);

    int PointCount = 0;
    int LeftBankIndex = 0; // 1-based
    int RightBankIndex = 0; // 1-based
    double nLeft = 0.0;
    double nRight = 0.0;
    TDoubleArray Sta;
    TDoubleArray El;
    double AreaC = 0.0, AreaL = 0.0, AreaR = 0.0;
    double TopWidthL = 0.0, TopWidthC = 0.0, TopWidthR = 0.0;
    double PerimC = 0.0, PerimL = 0.0, PerimR = 0.0;
    double RadiusC = 0.0, RadiusL = 0.0, RadiusR = 0.0;
    double VelC = 0.0, VelL = 0.0, VelR = 0.0;
    double QC = 0.0, QL = 0.0, QR = 0.0;

private:
    // The wet part of ground segment c..c+1 between the water edges.
    enum class WetPart { None, Full, CutLeft, CutRight };
    WetPart wetPart(int c, double xl, double xr) const;
    double zoneVelocity(double radius, double n, double slope) const;
    double specificEnergy(double q, double depth);
};

// The polyline of a surveyed section with both bank stations made vertices:
// the points in their order, then a vertex inserted at each bank station
// unless one lies within 0.0001. Throws "X out of range in InsertAtX" for a
// bank station outside the stations of the section.
TVertList buildChannelPoints(
    const std::vector<double>& station, const std::vector<double>& elevation, double leftBankSta, double rightBankSta);
// InsertAtX that also refuses a station before the first vertex with "X out
// of range in InsertAtX".
void insertVertexAtStation(TVertList& polyline, double x);

} // namespace scour
