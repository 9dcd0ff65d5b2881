#include "host/simulator/MotorModel.h"

#include <algorithm>
#include <cmath>

namespace {

// The motor settles at 100 % thermal utilization when it carries this multiple of its full load current.
constexpr double kThermalCurrent = 1.15;
// Seconds per trip-class second: with it, six times the full load current trips a cold motor in
// the class's time.
constexpr double kHeatingPerClassSecond = 29.0;
// A stopped motor cools this many times slower than it heats.
constexpr double kCoolingFactor = 3.0;
constexpr double kRipple = 0.004;
constexpr double kAmbient = 30.0;
constexpr double kHeatsinkSeconds = 90.0;
constexpr double kPowerFactor = 0.8;
// A motor's phases never share the current quite evenly.
constexpr std::array<double, 3> kPhaseShare = {1.012, 0.993, 0.995};

double Approach(double value, double target, double seconds, double timeConstant) {
    return target + (value - target) * std::exp(-seconds / timeConstant);
}

double SteadyThermal(double current, double fullLoadCurrent) {
    const double ratio = current / (kThermalCurrent * fullLoadCurrent);
    return 100.0 * ratio * ratio;
}

} // namespace

void CMotorModel::Start(bool forward) {
    if (!m_commanded) {
        ++m_starts;
    }
    m_commanded = true;
    m_forward = forward;
}

void CMotorModel::Stop() {
    m_commanded = false;
}

void CMotorModel::Halt() {
    m_commanded = false;
    m_frequency = 0.0;
    m_current = 0.0;
    m_phases = {};
    m_voltage = 0.0;
}

double CMotorModel::HeatingTimeConstant(const MotorSettings& settings) const {
    return kHeatingPerClassSecond * std::max(settings.tripClassSeconds, 1.0);
}

double CMotorModel::Noise() {
    m_noiseState ^= m_noiseState << 13;
    m_noiseState ^= m_noiseState >> 17;
    m_noiseState ^= m_noiseState << 5;
    return static_cast<double>(m_noiseState) / 2147483648.0 - 1.0;
}

void CMotorModel::Advance(double seconds, const MotorSettings& settings) {
    if (settings.drive) {
        if (m_commanded) {
            m_target = settings.maximumFrequency;
        }
        const double goal = m_commanded ? m_target : 0.0;
        const double ramp = m_frequency < goal ? settings.accelSeconds : settings.decelSeconds;
        const double step = ramp > 0.0 ? settings.maximumFrequency / ramp * seconds : HUGE_VAL;
        m_frequency =
            m_frequency < goal ? std::min(goal, m_frequency + step) : std::max(goal, m_frequency - step);
    }
    if (IsRunning()) {
        m_runSeconds += seconds;
    }
    UpdateElectrical(settings);

    const double fullLoad = std::max(settings.fullLoadCurrent, 0.1);
    const double steady = SteadyThermal(m_current, fullLoad);
    const double heating = HeatingTimeConstant(settings);
    if (seconds > 0.0) {
        m_thermal =
            Approach(m_thermal, steady, seconds, steady >= m_thermal ? heating : heating * kCoolingFactor);
        if (settings.drive) {
            m_temperature =
                Approach(m_temperature, kAmbient + 30.0 * m_current / fullLoad, seconds, kHeatsinkSeconds);
        }
    }
}

void CMotorModel::UpdateElectrical(const MotorSettings& settings) {
    const double load = settings.fullLoadCurrent * m_loadPercent / 100.0;
    if (!settings.drive) {
        m_current = m_commanded ? load * (1.0 + kRipple * Noise()) : 0.0;
        for (std::size_t i = 0; i < m_phases.size(); ++i) {
            m_phases[i] = m_current * kPhaseShare[i] * (1.0 + kRipple * Noise());
        }
        return;
    }
    const double fraction = settings.maximumFrequency > 0.0 ? m_frequency / settings.maximumFrequency : 0.0;
    m_current = IsRunning() ? load * (0.3 + 0.7 * fraction) * (1.0 + kRipple * Noise()) : 0.0;
    m_phases = {m_current, m_current, m_current};
    m_voltage = settings.motorVolts *
                std::min(1.0, settings.motorHertz > 0.0 ? m_frequency / settings.motorHertz : 0.0);
    m_dcBus = settings.motorVolts * std::sqrt(2.0) + (IsDecelerating() ? 15.0 : 0.0) + Noise();
}

double CMotorModel::ImbalancePercent() const {
    const double average = (m_phases[0] + m_phases[1] + m_phases[2]) / 3.0;
    if (average <= 0.0) {
        return 0.0;
    }
    double deviation = 0.0;
    for (double phase : m_phases) {
        deviation = std::max(deviation, std::fabs(phase - average));
    }
    return 100.0 * deviation / average;
}

double CMotorModel::SecondsToTrip(const MotorSettings& settings) const {
    const double steady = SteadyThermal(m_current, std::max(settings.fullLoadCurrent, 0.1));
    if (steady <= 100.0) {
        return -1.0;
    }
    if (m_thermal >= 100.0) {
        return 0.0;
    }
    return HeatingTimeConstant(settings) * std::log((steady - m_thermal) / (steady - 100.0));
}

double CMotorModel::PowerKilowatts() const {
    return std::sqrt(3.0) * m_voltage * m_current * kPowerFactor / 1000.0;
}
