#pragma once

#include "game/Spel.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// Stand-ins for the services the rules need, recording what the rules asked of them.
namespace nep {

// Gives a fixed list of values; running out is a test fault.
class Reeks : public spel::Toeval
{
public:
    Reeks() = default;
    explicit Reeks(std::vector<double> waarden) { voegToe(waarden); }
    void voegToe(const std::vector<double>& waarden) { m_waarden.insert(m_waarden.end(), waarden.begin(), waarden.end()); }
    double volgende() override
    {
        if (m_waarden.empty())
            throw std::runtime_error("random source ran dry");
        ++getrokken;
        const double r = m_waarden.front();
        m_waarden.pop_front();
        return r;
    }
    std::size_t over() const { return m_waarden.size(); }
    int getrokken = 0;

private:
    std::deque<double> m_waarden;
};

// The draw that gives v (1..n) for floor(n * r + 1).
inline double trek(int v, int n = 10)
{
    return (v - 1 + 0.5) / n;
}

// The four draws of one exercise: kind 1 (groter) or 2 (kleiner), getal, keer, begin.
inline std::vector<double> opgave(int soort, int getal, int keer, int begin)
{
    return { trek(soort, 2), trek(getal), trek(keer), trek(begin) };
}

class Geluid : public spel::GeluidSpeler
{
public:
    std::string laad(const std::string& naam) override
    {
        geladen.push_back(naam);
        return "beeld:" + naam;
    }
    void speel(const std::string& beeld) override { gespeeld.push_back(beeld); }
    std::vector<std::string> geladen;
    std::vector<std::string> gespeeld;
};

} // namespace nep
