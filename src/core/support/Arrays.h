#pragma once
// Fixed-size 1-based arrays of integers and doubles, a double matrix with a
// linear equation solver, and a list of doubles.

#include <cstdint>
#include <vector>

namespace scour {

// Throws the range error "Index out of range : " + index.
[[noreturn]] void RaiseIndexOutOfRange(int index);

// Count zero-filled elements, indices 1..Count (a negative Count gives none).
template <typename T> class TOneBasedArray {
public:
    explicit TOneBasedArray(int count)
        : m_values(count > 0 ? static_cast<std::size_t>(count) : 0, T {})
    {
    }

    int Count() const { return static_cast<int>(m_values.size()); }
    T Get(int index) const { return m_values[check(index)]; }
    void Put(int index, T value) { m_values[check(index)] = value; }

private:
    std::size_t check(int index) const
    {
        if (index < 1 || index > Count())
            RaiseIndexOutOfRange(index);
        return static_cast<std::size_t>(index - 1);
    }

    std::vector<T> m_values;
};

using TIntegerArray = TOneBasedArray<std::int32_t>;
using TDoubleArray = TOneBasedArray<double>;

// Rows x Cols zero-filled doubles, 1-based.
class TDoubleMatrix {
public:
    TDoubleMatrix(int rows, int cols);

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    // An invalid row raises the range error with the row, else an invalid
    // column with the column.
    double Get(int row, int col) const { return m_values[index(row, col)]; }
    void Put(int row, int col, double value) { m_values[index(row, col)] = value; }

    // Solves A X = B for the N x N matrix A (this object) and the M right-hand
    // sides held in the N x M matrix B, by Gaussian elimination with scaled
    // partial pivoting. X replaces B; A is overwritten by its elimination
    // factors. A singular matrix gives infinities or undefined values, no
    // message.
    void Solve(TDoubleMatrix& b, int n, int m);

private:
    std::size_t index(int row, int col) const;

    int m_rows;
    int m_cols;
    std::vector<double> m_values;
};

// An ordered list of doubles, 0-based. The list owns its values.
class TDoubleList {
public:
    void Add(double value) { m_values.push_back(value); }
    // Room for Count values: Add copies nothing until they are there.
    void Reserve(std::size_t count) { m_values.reserve(count); }
    int Count() const { return static_cast<int>(m_values.size()); }
    // Throws "Index " + index + " out of bound" outside the list.
    double Get(int index) const;
    // First index whose value differs from Value by at most Tolerance; -1
    // when none.
    int IndexOf(double tolerance, double value) const;
    void Clear() { m_values.clear(); }

private:
    std::vector<double> m_values;
};

} // namespace scour
