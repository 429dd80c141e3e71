// Writes a HEC-RAS steady results file (HDF5, as HEC-RAS 6 lays it out) from
// a small text description, for the tests of the results reader and of the
// imports on models made to show one case each.
//
//   scour-make-steady-results DESCRIPTION OUT.hdf
//
// The description, one item a line ("#" starts a comment):
//   units US Customary            (or SI Units)
//   title Opening test            plan title
//   geometry OPENING.g01          the plan's geometry file name
//   profiles 100 yr;10 yr         profile names
//   section RIVER;REACH;STATION   a cross section, then one line per profile:
//     WS EG S  QL QC QR  AL AC AR  TL TC TR  nL nC nR
// water surface, energy grade, energy slope, and by zone (left overbank,
// channel, right overbank) the flow, flow area, top width and Manning n. A
// zone with no flow area is dry: its flow, area, depth, velocity and
// conveyance are written NaN, as HEC-RAS writes them, its top width and n 0.
// The hydraulic depth is A / T, the velocity Q / A, the conveyance Q / S^0.5
// and the shear the unit weight times the hydraulic radius (A / T) times S.

#include <hdf5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Values {
    double ws = 0, eg = 0, slope = 0;
    double q[3] {}, a[3] {}, t[3] {}, n[3] {};
};

struct Section {
    std::string river, reach, station;
    std::vector<Values> profiles;
};

struct Description {
    std::string units = "US Customary";
    std::string title;
    std::string geometry;
    std::vector<std::string> profiles;
    std::vector<Section> sections;
};

[[noreturn]] void fail(const std::string& message)
{
    std::cerr << "scour-make-steady-results: " << message << "\n";
    std::exit(1);
}

std::vector<std::string> split(const std::string& s, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

Description read(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        fail("can not open " + file);
    Description d;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const auto blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : trim(line.substr(blank + 1));
        if (key == "units")
            d.units = rest;
        else if (key == "title")
            d.title = rest;
        else if (key == "geometry")
            d.geometry = rest;
        else if (key == "profiles")
            d.profiles = split(rest, ';');
        else if (key == "section") {
            const auto parts = split(rest, ';');
            if (parts.size() != 3)
                fail("a section is RIVER;REACH;STATION: " + line);
            d.sections.push_back({ parts[0], parts[1], parts[2], {} });
        } else {
            if (d.sections.empty())
                fail("values before the first section: " + line);
            std::istringstream words(line);
            Values v;
            words >> v.ws >> v.eg >> v.slope;
            for (double* row : { v.q, v.a, v.t, v.n })
                for (int z = 0; z < 3; ++z)
                    words >> row[z];
            if (!words)
                fail("a profile line holds 15 numbers: " + line);
            d.sections.back().profiles.push_back(v);
        }
    }
    for (const Section& s : d.sections)
        if (s.profiles.size() != d.profiles.size())
            fail("section " + s.station + " has " + std::to_string(s.profiles.size()) + " profiles, not "
                + std::to_string(d.profiles.size()));
    return d;
}

hid_t group(hid_t file, const std::string& path)
{
    const hid_t lcpl = H5Pcreate(H5P_LINK_CREATE);
    H5Pset_create_intermediate_group(lcpl, 1);
    const hid_t g = H5Gcreate2(file, path.c_str(), lcpl, H5P_DEFAULT, H5P_DEFAULT);
    H5Pclose(lcpl);
    if (g < 0)
        fail("can not create " + path);
    return g;
}

hid_t textType(std::size_t size)
{
    const hid_t t = H5Tcopy(H5T_C_S1);
    H5Tset_size(t, size);
    H5Tset_strpad(t, H5T_STR_SPACEPAD);
    return t;
}

void textAttribute(hid_t object, const char* name, const std::string& value)
{
    const hid_t t = textType(value.empty() ? 1 : value.size());
    const hid_t space = H5Screate(H5S_SCALAR);
    const hid_t a = H5Acreate2(object, name, t, space, H5P_DEFAULT, H5P_DEFAULT);
    std::string padded = value.empty() ? std::string(" ") : value;
    H5Awrite(a, t, padded.data());
    H5Aclose(a);
    H5Sclose(space);
    H5Tclose(t);
}

void values(hid_t file, const std::string& path, const std::vector<float>& data, hsize_t profiles, hsize_t sections)
{
    const hsize_t dims[2] = { profiles, sections };
    const hid_t space = H5Screate_simple(2, dims, nullptr);
    const hid_t set = H5Dcreate2(file, path.c_str(), H5T_IEEE_F32LE, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    if (set < 0)
        fail("can not create " + path);
    H5Dwrite(set, H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, data.data());
    H5Dclose(set);
    H5Sclose(space);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: scour-make-steady-results DESCRIPTION OUT.hdf\n";
        return 2;
    }
    const Description d = read(argv[1]);
    const hid_t file = H5Fcreate(argv[2], H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    if (file < 0)
        fail(std::string("can not create ") + argv[2]);
    textAttribute(file, "Units System", d.units);
    const hid_t plan = group(file, "/Plan Data/Plan Information");
    textAttribute(plan, "Plan Title", d.title);
    textAttribute(plan, "Geometry Filename", d.geometry);
    H5Gclose(plan);

    const std::string profilesGroup = "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles";
    const std::string sectionsGroup = profilesGroup + "/Cross Sections";
    const std::string additional = sectionsGroup + "/Additional Variables";
    H5Gclose(group(file, additional));
    H5Gclose(group(file, "/Results/Steady/Output/Geometry Info"));

    // Profile names.
    {
        std::size_t size = 1;
        for (const std::string& p : d.profiles)
            size = std::max(size, p.size());
        std::string bytes;
        for (const std::string& p : d.profiles)
            bytes += p + std::string(size - p.size(), ' ');
        const hid_t t = textType(size);
        const hsize_t count = d.profiles.size();
        const hid_t space = H5Screate_simple(1, &count, nullptr);
        const std::string path = profilesGroup + "/Profile Names";
        const hid_t set = H5Dcreate2(file, path.c_str(), t, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        H5Dwrite(set, t, H5S_ALL, H5S_ALL, H5P_DEFAULT, bytes.data());
        H5Dclose(set);
        H5Sclose(space);
        H5Tclose(t);
    }
    // The table of sections: River, Reach, Station, Name.
    {
        constexpr std::size_t Width = 32;
        const char* const columns[] = { "River", "Reach", "Station", "Name" };
        const hid_t text = textType(Width);
        const hid_t row = H5Tcreate(H5T_COMPOUND, 4 * Width);
        for (std::size_t c = 0; c < 4; ++c)
            H5Tinsert(row, columns[c], c * Width, text);
        std::string bytes;
        auto cell = [&](const std::string& v) {
            bytes += v.substr(0, Width) + std::string(Width - std::min(Width, v.size()), ' ');
        };
        for (const Section& s : d.sections) {
            cell(s.river);
            cell(s.reach);
            cell(s.station);
            cell(""); // HEC-RAS 6 leaves the name blank
        }
        const hsize_t count = d.sections.size();
        const hid_t space = H5Screate_simple(1, &count, nullptr);
        const std::string path = "/Results/Steady/Output/Geometry Info/Cross Section Attributes";
        const hid_t set = H5Dcreate2(file, path.c_str(), row, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        H5Dwrite(set, row, H5S_ALL, H5S_ALL, H5P_DEFAULT, bytes.data());
        H5Dclose(set);
        H5Sclose(space);
        H5Tclose(row);
        H5Tclose(text);
    }

    const hsize_t P = d.profiles.size(), S = d.sections.size();
    auto each = [&](auto value) {
        std::vector<float> data(P * S);
        for (hsize_t p = 0; p < P; ++p)
            for (hsize_t s = 0; s < S; ++s)
                data[p * S + s] = static_cast<float>(value(d.sections[s].profiles[p]));
        return data;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double gamma = d.units == "SI Units" ? 9810.0 : 62.4;
    auto dry = [](const Values& v, int z) { return !(v.a[z] > 0.0); };
    auto total = [&](const Values& v, const double* row) {
        double sum = 0.0;
        for (int z = 0; z < 3; ++z)
            if (!dry(v, z))
                sum += row[z];
        return sum;
    };
    values(file, sectionsGroup + "/Water Surface", each([](const Values& v) { return v.ws; }), P, S);
    values(file, sectionsGroup + "/Energy Grade", each([](const Values& v) { return v.eg; }), P, S);
    values(file, sectionsGroup + "/Flow", each([&](const Values& v) { return total(v, v.q); }), P, S);
    values(file, additional + "/EG Slope", each([](const Values& v) { return v.slope; }), P, S);
    values(file, additional + "/Shear", each([&](const Values& v) {
        const double a = total(v, v.a), t = total(v, v.t);
        return t > 0.0 ? gamma * a / t * v.slope : 0.0;
    }),
        P, S);
    const char* const zones[] = { "Left OB", "Channel", "Right OB" };
    for (int z = 0; z < 3; ++z) {
        const std::string zone = zones[z];
        auto wet = [&](auto value) { return each([&, value](const Values& v) { return dry(v, z) ? nan : value(v); }); };
        values(file, additional + "/Flow " + zone, wet([z](const Values& v) { return v.q[z]; }), P, S);
        values(file, additional + "/Area Flow " + zone, wet([z](const Values& v) { return v.a[z]; }), P, S);
        values(file, additional + "/Top Width " + zone, each([&](const Values& v) { return dry(v, z) ? 0.0 : v.t[z]; }),
            P, S);
        values(
            file, additional + "/Hydraulic Depth " + zone, wet([z](const Values& v) { return v.a[z] / v.t[z]; }), P, S);
        values(file, additional + "/Velocity " + zone, wet([z](const Values& v) { return v.q[z] / v.a[z]; }), P, S);
        values(file, additional + "/Manning n " + zone, each([&](const Values& v) { return dry(v, z) ? 0.0 : v.n[z]; }),
            P, S);
        values(file, additional + "/Conveyance " + zone,
            wet([z](const Values& v) { return v.slope > 0.0 ? v.q[z] / std::sqrt(v.slope) : 0.0; }), P, S);
    }
    H5Fclose(file);
    return 0;
}
