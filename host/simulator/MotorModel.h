// The motor behind the simulated starter: its currents, its thermal utilization and, behind a drive,
// its output frequency, voltage and power, advanced in steps of simulated time.
#pragma once

#include <array>
#include <cstdint>

struct MotorSettings {
    double fullLoadCurrent = 5.0; // A
    double tripClassSeconds = 10.0;
    bool drive = false;
    double maximumFrequency = 60.0; // Hz
    double accelSeconds = 10.0;
    double decelSeconds = 10.0;
    double motorVolts = 230.0;
    double motorHertz = 60.0;
};

class CMotorModel {
public:
    void Start(bool forward);
    // A starter opens its contactor; a drive ramps down.
    void Stop();
    // A trip switches the output off at once.
    void Halt();
    void SetLoad(double percent) { m_loadPercent = percent; }
    void SetThermal(double percent) { m_thermal = percent; }
    void Advance(double seconds, const MotorSettings& settings);

    [[nodiscard]] bool IsCommanded() const { return m_commanded; }
    // Also while a drive still ramps down after its stop.
    [[nodiscard]] bool IsRunning() const { return m_commanded || m_frequency > 0.0; }
    [[nodiscard]] bool IsForward() const { return m_forward; }
    [[nodiscard]] bool IsAccelerating() const { return m_commanded && m_frequency < m_target; }
    [[nodiscard]] bool IsDecelerating() const { return !m_commanded && m_frequency > 0.0; }
    [[nodiscard]] bool IsAtReference() const { return m_commanded && m_frequency >= m_target; }
    [[nodiscard]] double LoadPercent() const { return m_loadPercent; }
    [[nodiscard]] double Current() const { return m_current; }
    [[nodiscard]] double PhaseCurrent(int phase) const { return m_phases[phase]; }
    [[nodiscard]] double ImbalancePercent() const;
    [[nodiscard]] double Thermal() const { return m_thermal; }
    // Seconds to an overload trip at the present current; negative when none is coming.
    [[nodiscard]] double SecondsToTrip(const MotorSettings& settings) const;
    [[nodiscard]] double Frequency() const { return m_frequency; }
    [[nodiscard]] double CommandedFrequency() const { return m_commanded ? m_target : 0.0; }
    [[nodiscard]] double Voltage() const { return m_voltage; }
    [[nodiscard]] double PowerKilowatts() const;
    [[nodiscard]] double DcBusVoltage() const { return m_dcBus; }
    [[nodiscard]] double Temperature() const { return m_temperature; }
    [[nodiscard]] double RunSeconds() const { return m_runSeconds; }
    [[nodiscard]] long Starts() const { return m_starts; }

private:
    [[nodiscard]] double HeatingTimeConstant(const MotorSettings& settings) const;
    [[nodiscard]] double Noise();
    void UpdateElectrical(const MotorSettings& settings);

    bool m_commanded = false;
    bool m_forward = true;
    double m_loadPercent = 70.0;
    double m_target = 0.0;
    double m_frequency = 0.0;
    double m_current = 0.0;
    std::array<double, 3> m_phases{};
    double m_voltage = 0.0;
    double m_dcBus = 0.0;
    double m_thermal = 0.0;
    double m_temperature = 30.0;
    double m_runSeconds = 0.0;
    long m_starts = 0;
    std::uint32_t m_noiseState = 0x2545F491u;
};
