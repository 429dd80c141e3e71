#include "readers/HecRasResultsFile.h"

#include "support/Error.h"
#include "support/NumberText.h"

#include <hdf5.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace scour {

namespace fs = std::filesystem;

namespace {
const std::string ProfilesGroup = "/Results/Steady/Output/Output Blocks/Base Output/Steady Profiles";
const std::string SectionsGroup = ProfilesGroup + "/Cross Sections";
const std::string AdditionalGroup = SectionsGroup + "/Additional Variables";
const std::string SectionTable = "/Results/Steady/Output/Geometry Info/Cross Section Attributes";
const std::string PlanInformation = "/Plan Data/Plan Information";

// Profiles x sections: what one variable may hold. A steady model of 2,000
// sections and 100 profiles holds 200,000; the bound keeps a damaged count
// from claiming the memory of the machine.
constexpr std::size_t MaxValues = 2'000'000;
// Bytes of one fixed-length text of the file (names, stations).
constexpr std::size_t MaxTextSize = std::size_t { 1 } << 16;
// Bytes of all the texts of one table column.
constexpr std::size_t MaxTextBytes = std::size_t { 1 } << 28;

// ---- HDF5 handles ----------------------------------------------------------------

// An HDF5 identifier, closed by its own close function when the handle
// goes, on every path out of a read.
class Handle {
public:
    using Closer = herr_t (*)(hid_t);

    Handle(hid_t id, Closer close)
        : m_id(id)
        , m_close(close)
    {
    }
    Handle(Handle&& other) noexcept
        : m_id(std::exchange(other.m_id, -1))
        , m_close(other.m_close)
    {
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (m_id >= 0)
            m_close(m_id);
    }

    bool valid() const { return m_id >= 0; }
    hid_t get() const { return m_id; }

private:
    hid_t m_id;
    Closer m_close;
};

Handle typeHandle(hid_t id)
{
    return Handle(id, H5Tclose);
}
Handle spaceHandle(hid_t id)
{
    return Handle(id, H5Sclose);
}

// HDF5 prints its error stack on standard error by default: the reader says
// what went wrong in its own words instead.
void silenceHdf5()
{
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

// Whether Path leads to an object of the file: every link on the way
// exists (H5Lexists wants the groups before the last link to exist). None
// when the library fails to tell (a damaged link table or heap): that is a
// damaged file, not a missing object.
std::optional<bool> hasObject(hid_t file, const std::string& path)
{
    if (path == "/")
        return true;
    std::size_t pos = 1;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        const htri_t exists = H5Lexists(file, path.substr(0, slash).c_str(), H5P_DEFAULT);
        if (exists < 0)
            return std::nullopt;
        if (exists == 0)
            return false;
        pos = slash + 1;
    }
    const htri_t exists = H5Oexists_by_name(file, path.c_str(), H5P_DEFAULT);
    if (exists < 0)
        return std::nullopt;
    return exists > 0;
}

// The text of a fixed-length string as stored: up to its first NUL, blanks
// of the padding removed.
std::string fixedText(const char* bytes, std::size_t size)
{
    const auto* end = static_cast<const char*>(std::memchr(bytes, '\0', size));
    return Trim(std::string_view(bytes, end ? static_cast<std::size_t>(end - bytes) : size));
}

// Reads the whole data set Data into Buffer as MemoryType. The library
// converts through buffers of a megabyte by default, which it clears for
// every read: a results file is read in a few dozen reads of a few
// kilobytes, so the buffers hold 64 KB, or eight values where a value is
// larger.
bool readWhole(hid_t data, hid_t memoryType, void* buffer)
{
    const Handle fileType(H5Dget_type(data), H5Tclose);
    const std::size_t value
        = std::max<std::size_t>(H5Tget_size(memoryType), fileType.valid() ? H5Tget_size(fileType.get()) : 0);
    const Handle transfer(H5Pcreate(H5P_DATASET_XFER), H5Pclose);
    if (!transfer.valid() || value > (std::size_t { 1 } << 40)
        || H5Pset_buffer(transfer.get(), std::max<std::size_t>(std::size_t { 1 } << 16, 8 * value), nullptr, nullptr)
            < 0)
        return false;
    return H5Dread(data, memoryType, H5S_ALL, H5S_ALL, transfer.get(), buffer) >= 0;
}

// Where a text comes from: a data set or an attribute; the two read alike
// but through different calls.
struct TextSource {
    hid_t id;
    bool attribute;

    hid_t type() const { return attribute ? H5Aget_type(id) : H5Dget_type(id); }
    hid_t space() const { return attribute ? H5Aget_space(id) : H5Dget_space(id); }
    bool read(hid_t memoryType, void* buffer) const
    {
        return attribute ? H5Aread(id, memoryType, buffer) >= 0 : readWhole(id, memoryType, buffer);
    }
};

// The reader of one results file: its name for the messages and the file.
class ResultsFile {
public:
    explicit ResultsFile(const std::string& name)
        : m_name(name)
        , m_file(open(name))
    {
    }

    PlanResults read();

private:
    static Handle open(const std::string& name);
    [[noreturn]] void fail(const std::string& what) const { RaiseError(m_name + ": " + what); }
    // Whether the file holds Path; a file whose links can not be followed
    // is damaged: "FILE: " + What + " can not be read (the file is damaged)".
    bool has(const std::string& path, const std::string& what) const;

    void checkLayout(hid_t dataset, const std::string& what);
    std::optional<std::string> attributeText(const std::string& object, const std::string& attribute);
    std::vector<std::string> texts(const TextSource& source, const std::string& what, std::size_t maxCount);
    std::vector<std::string> profileNames();
    std::vector<std::string> tableColumn(hid_t table, hid_t tableType, std::size_t rows, const char* column);
    std::vector<SectionResults> sectionTable(std::size_t profiles);
    void readVariable(const std::string& group, const std::string& name, std::size_t profiles, std::size_t sections,
        std::vector<double>& values);

    std::string m_name;
    Handle m_file;
};

Handle ResultsFile::open(const std::string& name)
{
    silenceHdf5();
    std::error_code ec;
    if (!fs::exists(name, ec))
        RaiseError("Can not find the results file: " + name);
    if (!fs::is_regular_file(name, ec))
        RaiseError("Can not open file " + name + ": it is not a file");
    if (std::FILE* f = std::fopen(name.c_str(), "rb"))
        std::fclose(f);
    else
        RaiseError("Can not open file " + name + ": " + std::strerror(errno));
#if H5_VERSION_GE(1, 12, 0)
    if (H5Fis_accessible(name.c_str(), H5P_DEFAULT) <= 0)
#else
    if (H5Fis_hdf5(name.c_str()) <= 0)
#endif
        RaiseError(name + " is not an HDF5 file");
    // Only read: no lock is taken, so that a file HEC-RAS holds open, or
    // one on a share without locks, still reads.
    const Handle access(H5Pcreate(H5P_FILE_ACCESS), H5Pclose);
    if (!access.valid() || H5Pset_file_locking(access.get(), false, true) < 0)
        RaiseError("Can not open file " + name + ": the HDF5 library failed");
    Handle file(H5Fopen(name.c_str(), H5F_ACC_RDONLY, access.get()), H5Fclose);
    if (!file.valid())
        RaiseError(name + " can not be read as an HDF5 file (it is damaged or cut short)");
    return file;
}

bool ResultsFile::has(const std::string& path, const std::string& what) const
{
    const std::optional<bool> found = hasObject(m_file.get(), path);
    if (!found)
        fail(what + " can not be read (the file is damaged)");
    return *found;
}

// How a data set is stored, checked before it is read: HDF5 1.10 reads past
// its buffers when a damaged layout gives a chunk larger than the data set
// can be, or a compact data set a size other than its values'. Data kept in
// other files (external storage, virtual data sets) is not read either.
void ResultsFile::checkLayout(hid_t dataset, const std::string& what)
{
    const std::string damaged = what + " can not be read (the file is damaged)";
    const Handle plist(H5Dget_create_plist(dataset), H5Pclose);
    const Handle type = typeHandle(H5Dget_type(dataset));
    const Handle space = spaceHandle(H5Dget_space(dataset));
    if (!plist.valid() || !type.valid() || !space.valid())
        fail(damaged);
    const int rank = H5Sget_simple_extent_ndims(space.get());
    const hssize_t points = H5Sget_simple_extent_npoints(space.get());
    if (rank < 0 || rank > H5S_MAX_RANK || points < 0)
        fail(damaged);
    std::vector<hsize_t> dims(static_cast<std::size_t>(rank));
    std::vector<hsize_t> maxDims(static_cast<std::size_t>(rank));
    if (rank > 0 && H5Sget_simple_extent_dims(space.get(), dims.data(), maxDims.data()) < 0)
        fail(damaged);
    if (H5Pget_external_count(plist.get()) != 0)
        fail(what + " is kept outside the results file");
    switch (H5Pget_layout(plist.get())) {
    case H5D_CONTIGUOUS:
        return;
    case H5D_CHUNKED: {
        std::vector<hsize_t> chunk(static_cast<std::size_t>(rank));
        if (H5Pget_chunk(plist.get(), rank, chunk.data()) != rank)
            fail(damaged);
        hsize_t values = 1;
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            if (chunk[i] == 0 || chunk[i] > MaxValues || (maxDims[i] != H5S_UNLIMITED && chunk[i] > maxDims[i]))
                fail(damaged);
            values *= chunk[i];
            if (values > MaxValues)
                fail(damaged);
        }
        return;
    }
    case H5D_COMPACT:
        if (H5Dget_storage_size(dataset) != static_cast<hsize_t>(points) * H5Tget_size(type.get()))
            fail(damaged);
        return;
    case H5D_VIRTUAL:
        fail(what + " is kept outside the results file");
    default:
        fail(damaged);
    }
}

// The texts of a string data set or attribute, in order; at most MaxCount.
// Fixed-length texts (padded with blanks or NULs) and variable-length ones
// both read.
std::vector<std::string> ResultsFile::texts(const TextSource& source, const std::string& what, std::size_t maxCount)
{
    const Handle type = typeHandle(source.type());
    const Handle space = spaceHandle(source.space());
    if (!type.valid() || !space.valid())
        fail(what + " can not be read (the file is damaged)");
    if (H5Tget_class(type.get()) != H5T_STRING)
        fail(what + " is not text");
    const hssize_t points = H5Sget_simple_extent_npoints(space.get());
    if (points < 0)
        fail(what + " can not be read (the file is damaged)");
    const auto count = static_cast<std::size_t>(points);
    if (count > maxCount)
        fail(what + " holds " + std::to_string(count) + " texts, more than the program reads (at most "
            + std::to_string(maxCount) + ")");
    std::vector<std::string> result;
    if (count == 0)
        return result;
    result.reserve(count);

    const Handle memoryType = typeHandle(H5Tcopy(H5T_C_S1));
    const htri_t variable = H5Tis_variable_str(type.get());
    if (!memoryType.valid() || variable < 0 || H5Tset_cset(memoryType.get(), H5Tget_cset(type.get())) < 0)
        fail(what + " can not be read (the file is damaged)");
    if (variable > 0) {
        if (H5Tset_size(memoryType.get(), H5T_VARIABLE) < 0)
            fail(what + " can not be read (the file is damaged)");
        std::vector<char*> pointers(count, nullptr);
        if (!source.read(memoryType.get(), pointers.data()))
            fail(what + " can not be read (the file is damaged)");
        for (char* p : pointers)
            result.push_back(p ? Trim(p) : std::string());
            // The library allocated the texts: it frees them.
#if H5_VERSION_GE(1, 12, 0)
        H5Treclaim(memoryType.get(), space.get(), H5P_DEFAULT, pointers.data());
#else
        H5Dvlen_reclaim(memoryType.get(), space.get(), H5P_DEFAULT, pointers.data());
#endif
        return result;
    }
    const std::size_t size = H5Tget_size(type.get());
    if (size == 0 || size > MaxTextSize || count > MaxTextBytes / size)
        fail(what + " has texts of " + std::to_string(size) + " characters, more than the program reads");
    if (H5Tset_size(memoryType.get(), size) < 0 || H5Tset_strpad(memoryType.get(), H5T_STR_NULLPAD) < 0)
        fail(what + " can not be read (the file is damaged)");
    std::vector<char> bytes(count * size);
    if (!source.read(memoryType.get(), bytes.data()))
        fail(what + " can not be read (the file is damaged)");
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(fixedText(bytes.data() + i * size, size));
    return result;
}

// The text of attribute Attribute of Object; none when either is missing.
std::optional<std::string> ResultsFile::attributeText(const std::string& object, const std::string& attribute)
{
    const std::string what = "the attribute '" + attribute + "'";
    if (!has(object, what))
        return std::nullopt;
    const htri_t exists = H5Aexists_by_name(m_file.get(), object.c_str(), attribute.c_str(), H5P_DEFAULT);
    if (exists < 0)
        fail(what + " can not be read (the file is damaged)");
    if (exists == 0)
        return std::nullopt;
    const Handle a(
        H5Aopen_by_name(m_file.get(), object.c_str(), attribute.c_str(), H5P_DEFAULT, H5P_DEFAULT), H5Aclose);
    if (!a.valid())
        fail(what + " can not be read (the file is damaged)");
    const std::vector<std::string> values = texts({ a.get(), true }, what, 1);
    return values.empty() ? std::string() : values.front();
}

std::vector<std::string> ResultsFile::profileNames()
{
    const std::string path = ProfilesGroup + "/Profile Names";
    const std::string what = "the variable 'Profile Names'";
    if (!has(path, what))
        fail(what + " is missing from the steady results");
    const Handle names(H5Dopen2(m_file.get(), path.c_str(), H5P_DEFAULT), H5Dclose);
    if (!names.valid())
        fail(what + " can not be read (the file is damaged)");
    const Handle space = spaceHandle(H5Dget_space(names.get()));
    if (!space.valid() || H5Sget_simple_extent_ndims(space.get()) != 1)
        fail(what + " is not a list of names");
    checkLayout(names.get(), what);
    std::vector<std::string> profiles = texts({ names.get(), false }, what, MaxValues);
    if (profiles.empty())
        RaiseError(m_name + " holds no profiles");
    return profiles;
}

// One text column of the table of sections, as many texts as Rows.
std::vector<std::string> ResultsFile::tableColumn(hid_t table, hid_t tableType, std::size_t rows, const char* column)
{
    const std::string what = "the column '" + std::string(column) + "' of the cross section table";
    const int index = H5Tget_member_index(tableType, column);
    if (index < 0)
        fail(what + " is missing");
    const Handle memberType = typeHandle(H5Tget_member_type(tableType, static_cast<unsigned>(index)));
    if (!memberType.valid() || H5Tget_class(memberType.get()) != H5T_STRING
        || H5Tis_variable_str(memberType.get()) != 0)
        fail(what + " is not text");
    const std::size_t size = H5Tget_size(memberType.get());
    if (size == 0 || size > MaxTextSize || rows > MaxTextBytes / size)
        fail(what + " has texts of " + std::to_string(size) + " characters, more than the program reads");
    // A table type of the one column: the library picks that member of
    // each row by its name.
    const Handle text = typeHandle(H5Tcopy(H5T_C_S1));
    const Handle row = typeHandle(H5Tcreate(H5T_COMPOUND, size));
    if (!text.valid() || !row.valid() || H5Tset_size(text.get(), size) < 0
        || H5Tset_strpad(text.get(), H5T_STR_NULLPAD) < 0 || H5Tset_cset(text.get(), H5Tget_cset(memberType.get())) < 0
        || H5Tinsert(row.get(), column, 0, text.get()) < 0)
        fail(what + " can not be read (the file is damaged)");
    std::vector<char> bytes(rows * size);
    if (!readWhole(table, row.get(), bytes.data()))
        fail(what + " can not be read (the file is damaged)");
    std::vector<std::string> values;
    values.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i)
        values.push_back(fixedText(bytes.data() + i * size, size));
    return values;
}

// The sections of the results, named from the table, each with room for
// the values of every profile.
std::vector<SectionResults> ResultsFile::sectionTable(std::size_t profiles)
{
    const std::string what = "the cross section table ('Cross Section Attributes')";
    if (!has(SectionTable, what))
        fail(what + " is missing from the steady results");
    const Handle table(H5Dopen2(m_file.get(), SectionTable.c_str(), H5P_DEFAULT), H5Dclose);
    if (!table.valid())
        fail(what + " can not be read (the file is damaged)");
    const Handle type = typeHandle(H5Dget_type(table.get()));
    const Handle space = spaceHandle(H5Dget_space(table.get()));
    if (!type.valid() || !space.valid())
        fail(what + " can not be read (the file is damaged)");
    if (H5Tget_class(type.get()) != H5T_COMPOUND || H5Sget_simple_extent_ndims(space.get()) != 1)
        fail(what + " is not a table of rivers, reaches and stations");
    checkLayout(table.get(), what);
    // Every column inside the row: HDF5 1.10 copies a column from wherever
    // its offset says.
    const int columns = H5Tget_nmembers(type.get());
    const std::size_t rowSize = H5Tget_size(type.get());
    if (columns <= 0 || rowSize == 0)
        fail(what + " can not be read (the file is damaged)");
    for (int i = 0; i < columns; ++i) {
        const Handle column = typeHandle(H5Tget_member_type(type.get(), static_cast<unsigned>(i)));
        const std::size_t offset = H5Tget_member_offset(type.get(), static_cast<unsigned>(i));
        const std::size_t size = column.valid() ? H5Tget_size(column.get()) : 0;
        if (size == 0 || offset > rowSize || size > rowSize - offset)
            fail(what + " can not be read (the file is damaged)");
    }
    hsize_t rows = 0;
    H5Sget_simple_extent_dims(space.get(), &rows, nullptr);
    if (rows == 0)
        RaiseError(m_name + " holds no cross sections");
    if (rows > MaxValues / profiles)
        fail(std::to_string(profiles) + " profiles of " + std::to_string(rows)
            + " sections are more values than the program reads (at most " + std::to_string(MaxValues) + ")");
    const auto count = static_cast<std::size_t>(rows);
    std::vector<std::string> rivers = tableColumn(table.get(), type.get(), count, "River");
    std::vector<std::string> reaches = tableColumn(table.get(), type.get(), count, "Reach");
    std::vector<std::string> stations = tableColumn(table.get(), type.get(), count, "Station");
    // The name is optional: a table without the column names no section.
    std::vector<std::string> names = H5Tget_member_index(type.get(), "Name") >= 0
        ? tableColumn(table.get(), type.get(), count, "Name")
        : std::vector<std::string>(count);
    std::vector<SectionResults> sections(count);
    for (std::size_t i = 0; i < count; ++i) {
        sections[i].river = std::move(rivers[i]);
        sections[i].reach = std::move(reaches[i]);
        sections[i].station = std::move(stations[i]);
        sections[i].name = std::move(names[i]);
        sections[i].profiles.resize(profiles);
    }
    return sections;
}

std::string shapeText(const std::vector<hsize_t>& dims)
{
    if (dims.empty())
        return "1 value";
    std::string text;
    for (std::size_t i = 0; i < dims.size(); ++i)
        text += (i ? " x " : "") + std::to_string(dims[i]);
    return text + (dims.size() == 1 && dims[0] == 1 ? " value" : " values");
}

// The values of variable Name of Group, profile by profile (Values[p *
// Sections + s]); the file's numbers converted to double by the library
// (float32 to double is exact).
void ResultsFile::readVariable(const std::string& group, const std::string& name, std::size_t profiles,
    std::size_t sections, std::vector<double>& values)
{
    const std::string path = group + "/" + name;
    const std::string what = "the variable '" + name + "'";
    if (!has(path, what))
        fail(what + " is missing from the steady results");
    const Handle data(H5Dopen2(m_file.get(), path.c_str(), H5P_DEFAULT), H5Dclose);
    if (!data.valid())
        fail(what + " can not be read (the file is damaged)");
    const Handle type = typeHandle(H5Dget_type(data.get()));
    const Handle space = spaceHandle(H5Dget_space(data.get()));
    if (!type.valid() || !space.valid())
        fail(what + " can not be read (the file is damaged)");
    // IEEE floating point numbers of 4 or 8 bytes, as HEC-RAS writes them
    // (float32): the library converts those exactly and safely.
    if (H5Tget_class(type.get()) != H5T_FLOAT)
        fail(what + " is not numbers");
    if (H5Tequal(type.get(), H5T_IEEE_F32LE) <= 0 && H5Tequal(type.get(), H5T_IEEE_F32BE) <= 0
        && H5Tequal(type.get(), H5T_IEEE_F64LE) <= 0 && H5Tequal(type.get(), H5T_IEEE_F64BE) <= 0)
        fail(what + " is not float32 or float64 numbers");
    const int rank = H5Sget_simple_extent_ndims(space.get());
    if (rank < 0 || rank > H5S_MAX_RANK)
        fail(what + " can not be read (the file is damaged)");
    std::vector<hsize_t> dims(static_cast<std::size_t>(rank));
    if (rank > 0)
        H5Sget_simple_extent_dims(space.get(), dims.data(), nullptr);
    if (rank != 2 || dims[0] != profiles || dims[1] != sections)
        fail(what + " holds " + shapeText(dims) + ", not " + std::to_string(profiles) + " profiles x "
            + std::to_string(sections) + " sections");
    checkLayout(data.get(), what);
    values.resize(profiles * sections);
    if (!readWhole(data.get(), H5T_NATIVE_DOUBLE, values.data()))
        fail(what + " can not be read (the file is damaged)");
}

// The variables read, where each goes in ProfileValues.
struct SectionVariable {
    const char* name;
    bool additional; // under "Additional Variables"
    double ProfileValues::*value;
};
struct ZoneVariable {
    const char* name; // the zone's name follows: "Flow Left OB"
    ZoneValues ProfileValues::*values;
};

constexpr SectionVariable SectionVariables[] = {
    { "Water Surface", false, &ProfileValues::waterSurface },
    { "Energy Grade", false, &ProfileValues::energyGrade },
    { "Flow", false, &ProfileValues::totalFlow },
    { "EG Slope", true, &ProfileValues::energySlope },
    { "Shear", true, &ProfileValues::totalShear },
};
constexpr ZoneVariable ZoneVariables[] = {
    { "Flow", &ProfileValues::flow },
    { "Area Flow", &ProfileValues::flowArea },
    { "Top Width", &ProfileValues::topWidth },
    { "Hydraulic Depth", &ProfileValues::hydraulicDepth },
    { "Velocity", &ProfileValues::velocity },
    { "Manning n", &ProfileValues::manningN },
    { "Conveyance", &ProfileValues::conveyance },
};
constexpr std::pair<const char*, ZoneIndex> ZoneNames[] = {
    { " Left OB", ZoneIndex::Left },
    { " Channel", ZoneIndex::Channel },
    { " Right OB", ZoneIndex::Right },
};

PlanResults ResultsFile::read()
{
    PlanResults results;
    results.fileName = m_name;
    // A file whose groups can not be followed is damaged; one without the
    // steady output is another kind of plan.
    const std::optional<bool> steady = hasObject(m_file.get(), ProfilesGroup);
    if (!steady)
        RaiseError(m_name + " can not be read (the file is damaged)");
    if (!*steady)
        RaiseError(m_name + " holds no steady results (an unsteady plan?)");
    const auto units = attributeText("/", "Units System");
    if (!units)
        fail("the attribute 'Units System' is missing");
    results.unitsSystem = *units;
    results.planTitle = attributeText(PlanInformation, "Plan Title").value_or("");
    results.geometryFile = attributeText(PlanInformation, "Geometry Filename").value_or("");

    results.profileNames = profileNames();
    const std::size_t profiles = results.profileNames.size();
    std::vector<SectionResults> sections = sectionTable(profiles);
    const std::size_t count = sections.size();

    std::vector<double> values;
    auto scatter = [&](auto&& place) {
        for (std::size_t p = 0; p < profiles; ++p)
            for (std::size_t s = 0; s < count; ++s)
                place(sections[s].profiles[p]) = values[p * count + s];
    };
    for (const SectionVariable& v : SectionVariables) {
        readVariable(v.additional ? AdditionalGroup : SectionsGroup, v.name, profiles, count, values);
        scatter([&](ProfileValues& pv) -> double& { return pv.*v.value; });
    }
    for (const ZoneVariable& v : ZoneVariables)
        for (const auto& [suffix, zoneName] : ZoneNames) {
            readVariable(AdditionalGroup, std::string(v.name) + suffix, profiles, count, values);
            const auto zone = zoneName; // a structured binding is not captured by every compiler
            scatter([&](ProfileValues& pv) -> double& { return (pv.*v.values)[zone]; });
        }
    results.sections = std::move(sections);
    return results;
}

} // namespace

PlanResults readResultsFile(const std::string& hdfFile)
{
    ResultsFile file(hdfFile);
    return file.read();
}

} // namespace scour
