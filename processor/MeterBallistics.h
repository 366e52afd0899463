#pragma once

/** The level meters' arithmetic: the block peak follower, the dB-to-position
    scale the editor draws, and the idle fall of the processor's timer. */
namespace MeterBallistics
{
/** Meter position 0..1 for a level in dB: linear from -80 dB to -24 dB (0 to
    0.5), linear from -24 dB to 0 dB (0.5 to 1), blended by a smoothstep
    between -30 dB and -18 dB; positions below 0.0005 read 0. */
float decibelsToMeterPosition (float levelDb) noexcept;

/** Position for a linear peak, floored at -140 dB. */
float positionForPeak (float peak) noexcept;

/** The next stored peak after a block of blockLength samples whose largest
    magnitude was blockPeak: a rise is taken at once, a fall is released with
    a 100 ms time constant. A peak that is not finite or is negative counts as 0. */
float followPeak (float storedPeak, float blockPeak, double sampleRate, int blockLength) noexcept;

/** The same with the release factor of the block given. */
float followPeak (float storedPeak, float blockPeak, float releaseFactor) noexcept;

/** How much of a stored peak remains after a block of blockLength samples: the 100 ms release. */
float releaseFactor (double sampleRate, int blockLength) noexcept;

/** Factor applied to the peaks by an idle step of the timer, dt seconds long (limited to 0..0.15). */
float idleDecayFactor (double dtSeconds) noexcept;

/** Peaks below this after an idle step end the fall at exactly 0. */
inline constexpr float silentPeak = 1.0e-5f;
} // namespace MeterBallistics
