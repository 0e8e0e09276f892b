#pragma once

#include <cstdint>
#include <random>

// Numbers uniform in [0, 1). Seeded once; the same seed deals the same sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(int value) = 0;
    virtual double next() = 0;
};

// Plain and portable: mt19937's output is fixed by the standard, and the scaling is our own,
// so a seed deals the same colours on every build.
class SeededRandom final : public RandomSource {
public:
    void seed(int value) override { m_engine.seed(static_cast<std::uint32_t>(value)); }
    double next() override { return static_cast<double>(m_engine()) * (1.0 / 4294967296.0); }

private:
    std::mt19937 m_engine;
};
