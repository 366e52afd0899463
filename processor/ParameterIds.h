#pragma once

#include <array>

/** The plug-in's parameter IDs, shared by the processor, the editor, presets
    and the host state. */
namespace ParameterIds
{
inline constexpr const char* bypassOn = "bypassOn";
inline constexpr const char* inputGain = "inputGain";
inline constexpr const char* outputGain = "outputGain";
inline constexpr const char* zelDriveDb = "zelDriveDb";
inline constexpr const char* zelFreq = "zelFreq";
inline constexpr const char* zelAmount = "zelAmount";
inline constexpr const char* limiterButton = "limiterButton";
inline constexpr const char* channelMode = "channelMode";
inline constexpr const char* hpfHz = "hpfHz";
inline constexpr const char* lpfHz = "lpfHz";
inline constexpr const char* filterButton = "filterButton";
inline constexpr const char* wetPolarity = "wetPolarity";
inline constexpr const char* msDelayForPhase = "msDelayForPhase";
inline constexpr const char* globalMix = "globalMix";

inline constexpr int numTracked = 13;

/** Every parameter but bypass, in the fixed order of slot baselines and
    change tracking. */
inline constexpr std::array<const char*, numTracked> tracked { inputGain,       outputGain,   zelDriveDb, zelAmount, zelFreq,
                                                               limiterButton,   filterButton, hpfHz,      lpfHz,     wetPolarity,
                                                               msDelayForPhase, globalMix,    channelMode };
} // namespace ParameterIds
