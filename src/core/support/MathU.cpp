#include "support/MathU.h"

#include "support/Error.h"

#include <cmath>

namespace scour {

double Power(double x, double y)
{
    if (y == 0.0)
        return 1.0;
    if (x == 0.0)
        return 0.0;
    if (x > 0.0)
        return std::exp2(y * std::log2(x));
    if (x < 0.0) {
        if (y != std::round(y))
            RaiseError("Error in x^y with x negative and y not an integer");
        const double r = std::exp2(y * std::log2(-x));
        return std::fmod(y, 2.0) != 0.0 ? -r : r;
    }
    // X is not a number: it flows on as the undefined value.
    return x;
}

double IntPower(int n, double x)
{
    double r = 1.0;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

double RadToDeg(double a)
{
    return a * 180.0 / Pi;
}
double DegToRad(double a)
{
    return a * Pi / 180.0;
}
namespace {

// Whole quarter turns are exact, so that the cosine of 90 degrees is 0 and
// not the rounding error of pi/2.
bool quarterTurn(double a, int& quadrant)
{
    const double q = a / 90.0;
    if (q != std::floor(q) || std::fabs(q) > 1e15)
        return false;
    quadrant = static_cast<int>(std::fmod(std::fmod(q, 4.0) + 4.0, 4.0));
    return true;
}

} // namespace

double SinDeg(double a)
{
    int quadrant = 0;
    if (quarterTurn(a, quadrant))
        return quadrant == 1 ? 1.0 : quadrant == 3 ? -1.0 : 0.0;
    return std::sin(DegToRad(a));
}

double CosDeg(double a)
{
    int quadrant = 0;
    if (quarterTurn(a, quadrant))
        return quadrant == 0 ? 1.0 : quadrant == 2 ? -1.0 : 0.0;
    return std::cos(DegToRad(a));
}

double TanDeg(double a)
{
    const double s = SinDeg(a);
    const double c = CosDeg(a);
    if (std::fabs(c) < 1e-20)
        return s * c >= 0.0 ? 1e30 : -1e30;
    return s / c;
}

double AngleFromCosine(double c)
{
    if (std::fabs(c) - 1.0 > 1e-6)
        RaiseError("*****ERROR**** Argument larger than 1 in ArcSin");
    if (std::fabs(c - 1.0) < 1e-6)
        c = 1.0;
    if (std::fabs(c) < 1e-6)
        return 1.5707963267948966;
    // Just beyond -1 the root would be of a negative number: clamp to pi.
    const double s = 1.0 - c * c;
    const double a = std::atan(std::sqrt(s > 0.0 ? s : 0.0) / c);
    return c >= 0.0 ? a : a + Pi;
}

double BulgeAngle(double b)
{
    return RadToDeg(4.0 * std::atan(b));
}

std::pair<double, double> SinCos(double a)
{
    return { std::sin(a), std::cos(a) };
}
std::pair<double, double> SinCosDeg(double a)
{
    return { SinDeg(a), CosDeg(a) };
}

double MaxOf(double a, double b)
{
    return a > b ? a : b;
}

} // namespace scour
