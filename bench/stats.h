#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Bench
{

// A set of measurements of one side, in any unit.
class Samples
{
public:
    void add(double value) { m_values.append(value); }
    qsizetype count() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }

    double quantile(double q) const
    {
        if (m_values.isEmpty())
            return std::nan("");
        QList<double> v = m_values;
        std::sort(v.begin(), v.end());
        // Nearest rank: the smallest value with at least q of them at or below.
        const qsizetype rank = qsizetype(std::ceil(q * double(v.size())));
        return v.at(std::clamp<qsizetype>(rank - 1, 0, v.size() - 1));
    }
    double median() const
    {
        if (m_values.isEmpty())
            return std::nan("");
        QList<double> v = m_values;
        std::sort(v.begin(), v.end());
        const qsizetype n = v.size();
        return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
    }
    double min() const { return *std::min_element(m_values.begin(), m_values.end()); }
    double max() const { return *std::max_element(m_values.begin(), m_values.end()); }

private:
    QList<double> m_values;
};

} // namespace Bench
