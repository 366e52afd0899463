#pragma once

#include "ChannelLanes.h"

#include <atomic>

/** The signal chain's rules for turning parameter values into numbers:
    per-block reads with their defaults and limits, the user filters'
    on/off and cutoff rules, and the pedal band-pass's frequency and Q. */
namespace ChainRules
{
/** A usable rate: one that is not finite or below 8 kHz becomes 44.1 kHz. */
double usableSampleRate (double sampleRate) noexcept;

/** The value behind a raw parameter binding: fallback when the binding is
    missing or the value is not finite, then limited to lowest..highest. */
float readValue (const std::atomic<float>* raw, float fallback, float lowest, float highest) noexcept;

/** A choice index: readValue rounded half away from zero, limited to 0..highestIndex. */
int readChoice (const std::atomic<float>* raw, int highestIndex) noexcept;

/** A switch that is on while its value is above 0.5; fallback when missing or not finite. */
bool readSwitch (const std::atomic<float>* raw) noexcept;

/** 10^(dB / 20), rounded once. */
float decibelsToGain (float decibels) noexcept;

/** Highest cutoff of any filter of the chain: filters stay stable at every rate. */
inline float highestCutoff (double sampleRate) noexcept { return (float) (0.49 * sampleRate); }

/** The user high-pass (hpfHz, rounded) is on from 10 Hz. */
bool isHpfEnabled (float hpfHz) noexcept;
/** Its cutoff: the rounded value up to 20 kHz and below highestCutoff, 10 Hz while off. */
float hpfCutoff (float hpfHz, double sampleRate) noexcept;

/** The user low-pass (lpfHz, rounded) is on up to 20 kHz. */
bool isLpfEnabled (float lpfHz) noexcept;
/** Its cutoff: the rounded value within 10 Hz..20 kHz (20 kHz while off), below highestCutoff. */
float lpfCutoffForSampleRate (float lpfHz, double sampleRate) noexcept;

/** The pedal's own low-pass: 20 kHz or highestCutoff, whichever is lower. */
float pedalLowPassCutoff (double sampleRate) noexcept;

/** Band-pass Q from the drive in dB, lane by lane: 0.4 up to 12 dB, rising
    linearly to 1.0 at 24 dB and above. */
inline ChannelLanes bandPassQ (ChannelLanes driveDb) noexcept
{
    const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };
    const auto d = Lanes::min (Lanes::max (driveDb, lanes (0.0f)), lanes (24.0f));
    const auto rising = lanes (0.4f) + lanes (0.6f) * (d - lanes (12.0f)) / lanes (12.0f);
    return Lanes::select (Lanes::greaterThan (d, lanes (12.0f)), rising, lanes (0.4f));
}

inline float bandPassQ (float driveDb) noexcept { return bandPassQ (ChannelLanes::broadcast (driveDb)).lane (0); }

/** Band-pass centre, lane by lane: 30..5000 Hz and below highestCutoff. */
inline ChannelLanes bandPassFrequency (ChannelLanes freqHz, double sampleRate) noexcept
{
    const auto lanes = [] (float value) { return ChannelLanes::broadcast (value); };
    return Lanes::min (Lanes::min (Lanes::max (freqHz, lanes (30.0f)), lanes (5000.0f)), lanes (highestCutoff (sampleRate)));
}

inline float bandPassFrequency (float freqHz, double sampleRate) noexcept
{
    return bandPassFrequency (ChannelLanes::broadcast (freqHz), sampleRate).lane (0);
}
} // namespace ChainRules
