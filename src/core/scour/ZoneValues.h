#pragma once
// The three flow zones of a crossing and the values kept per zone.
//
// Every hydraulic input row of the abutment and culvert windows has a left
// overbank, a channel and a right overbank column. Quantities that exist only
// at the two abutments (bank slope, setback, abutment type, X1, X2, skew, the
// 2-D velocities and every abutment result) use the same types and leave the
// channel element unused: it stays 0 (or false) unless a rule fills it.

#include <array>

namespace scour {

// 1 = left overbank, 2 = channel, 3 = right overbank: the left, middle and
// right columns of the input pages, as the user declared the orientation.
enum class ZoneIndex : int { Left = 1, Channel = 2, Right = 3 };

constexpr std::array<ZoneIndex, 3> AllZones { ZoneIndex::Left, ZoneIndex::Channel, ZoneIndex::Right };
// The two abutment (side wall) sides.
constexpr std::array<ZoneIndex, 2> AbutmentSides { ZoneIndex::Left, ZoneIndex::Right };

// Three values indexed by ZoneIndex, or by the zone number 1..3.
template <typename T> struct ZoneArray {
    std::array<T, 3> values {};

    T& operator[](ZoneIndex zone) { return values[static_cast<int>(zone) - 1]; }
    const T& operator[](ZoneIndex zone) const { return values[static_cast<int>(zone) - 1]; }
    T& operator[](int zone) { return values[zone - 1]; }
    const T& operator[](int zone) const { return values[zone - 1]; }

    T& left() { return values[0]; }
    T& channel() { return values[1]; }
    T& right() { return values[2]; }
    const T& left() const { return values[0]; }
    const T& channel() const { return values[1]; }
    const T& right() const { return values[2]; }

    bool operator==(const ZoneArray&) const = default;
};

// Three doubles by zone (internal English units unless a field says otherwise).
using ZoneValues = ZoneArray<double>;
// Three booleans by zone.
using ZoneFlags = ZoneArray<bool>;

} // namespace scour
