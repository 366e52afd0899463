/*
 * Models the processor's signal chain in double precision so tests can measure how far the
 * single-precision processor strays from it. Chain::process reads a Settings snapshot once per
 * block and retargets its Ramp smoothers. For each sample it then steps every ramp, redesigns the
 * band-pass and the state-variable filters from the ramped values, and runs each channel through
 * input gain, the optional pre filters, the drive biquads, tanh, the optional post filters and the
 * fractional delay. The limiter then works across both channels, and the mix crossfades the result
 * against the sanitized input. Blocks must be fed in order, because filter, ramp, delay and
 * limiter state carry from one call to the next.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

/** An independent double-precision model of the plug-in's signal chain,
    written straight from its formulas (cookbook biquads, a textbook TPT
    state-variable filter, linear smoothers, a history-buffer delay) and
    sharing no code with the processor. Tests compare the processor against it. */
namespace Reference
{
/** Parameter values as the processor reads them from the tree. */
struct Settings
{
    bool bypass = false;
    double inputGainDb = 0.0;
    double outputGainDb = 0.0;
    double mixPercent = 100.0;
    int limiterMode = 0;
    int channelMode = 0;
    double driveDb = 18.0;
    double freqHz = 1000.0;
    double amount = 0.5;
    int placement = 0;
    bool polarityFlipped = false;
    double hpfHz = 0.0;
    double lpfHz = 20001.0;
    double delayMs = 0.0;
};

/** The framework's linear smoother: floor(ramp x rate) equal steps; a new
    target restarts the ramp from the present value. */
template <typename Value>
class Ramp
{
public:
    // Fixes the ramp length in whole samples, so 0.02 s at 48 kHz gives 960 steps. Starting with
    // current equal to target and nothing remaining means that setting the same value again later
    // changes nothing.
    void prepare (double sampleRate, double seconds, double value)
    {
        steps = (int) std::floor (seconds * sampleRate);
        current = target = (Value) value;
        remaining = 0;
    }

    void setTarget (double newTarget)
    {
        const auto value = (Value) newTarget;

        // An unchanged target leaves a ramp that is in progress alone instead of restarting it.
        if (value == target)
            return;

        target = value;

        // A ramp shorter than one sample jumps straight to the new value.
        if (steps <= 0)
        {
            current = value;
            return;
        }

        // The step is measured from wherever current stands now, so a retarget in mid-ramp covers
        // the remaining distance in a full set of steps. For example, going from 0 to 1 over 960
        // steps adds 1/960 per sample.
        remaining = steps;
        step = (target - current) / (Value) remaining;
    }

    double next()
    {
        if (remaining == 0)
            return target;

        --remaining;
        // The final step lands exactly on target instead of on current + step, so rounding in step
        // can never leave a residue.
        current = remaining > 0 ? current + step : target;
        return current;
    }

    // Moves n samples ahead in one multiply. Reaching or passing the end snaps to target, as n
    // calls to next would. Chain uses it only for the limiter weight and release ramps.
    void skip (int n)
    {
        if (n >= remaining)
        {
            current = target;
            remaining = 0;
            return;
        }

        current += step * (Value) n;
        remaining -= n;
    }

    // Public so that Chain can test whether the limiter weight is, or is heading, above zero.
    Value current = 0, target = 0;

private:
    Value step = 0;
    int steps = 0, remaining = 0;
};

/** Biquad designed from the audio EQ cookbook. */
class Biquad
{
public:
    enum Kind
    {
        highPass,
        lowPass,
        bandPass
    };

    // All coefficients are divided by a0, so process needs no division. a holds a1/a0 and a2/a0,
    // which process subtracts. The band-pass numerator (alpha, 0, -alpha) is the cookbook form
    // with 0 dB peak gain.
    void design (Kind kind, double sampleRate, double f, double q)
    {
        const auto w0 = 2.0 * M_PI * f / sampleRate;
        const auto cosW = std::cos (w0);
        const auto alpha = std::sin (w0) / (2.0 * q);
        const auto a0 = 1.0 + alpha;

        if (kind == highPass)
            b = { (1.0 + cosW) / 2.0, -(1.0 + cosW), (1.0 + cosW) / 2.0 };
        else if (kind == lowPass)
            b = { (1.0 - cosW) / 2.0, 1.0 - cosW, (1.0 - cosW) / 2.0 };
        else
            b = { alpha, 0.0, -alpha };

        for (auto& v : b)
            v /= a0;

        a = { -2.0 * cosW / a0, (1.0 - alpha) / a0 };
    }

    /** Transposed direct form II: with coefficients that change every
        sample, the structure decides the output, and this is the chain's. */
    double process (int c, double x)
    {
        // c selects one of two per-channel state pairs, so it must be 0 or 1.
        auto& s = state[(size_t) c];
        const auto y = b[0] * x + s[0];
        s[0] = b[1] * x - a[0] * y + s[1];
        s[1] = b[2] * x - a[1] * y;
        return y;
    }

private:
    std::array<double, 3> b {};
    std::array<double, 2> a {};
    std::array<std::array<double, 2>, 2> state {};
};

/** Zero-delay-feedback state-variable filter (Zavalishin), Q = 1/sqrt(2). */
class Svf
{
public:
    // g is the prewarped integrator gain tan(pi fc / fs), which grows without bound as the cutoff
    // nears fs/2; Chain keeps the cutoff at or below 0.49 fs. k is 1/Q for the fixed Q of 1/sqrt
    // 2.
    void setCutoff (double sampleRate, double cutoff)
    {
        g = std::tan (M_PI * cutoff / sampleRate);
        k = std::sqrt (2.0);
    }

    double process (int c, double x, bool wantHighPass)
    {
        auto& s1 = state1[(size_t) c];
        auto& s2 = state2[(size_t) c];
        // Solves the delay-free feedback loop in closed form: the high-pass output comes first,
        // and band-pass and low-pass each follow from it through one integrator.
        const auto hp = (x - (k + g) * s1 - s2) / (1.0 + k * g + g * g);
        const auto bp = g * hp + s1;
        const auto lp = g * bp + s2;
        // Trapezoidal integrator update: each state becomes twice its stage's output minus its old
        // value (s1 = 2 bp - s1, s2 = 2 lp - s2).
        s1 = g * hp + bp;
        s2 = g * bp + lp;
        return wantHighPass ? hp : lp;
    }

private:
    double g = 0.0, k = 0.0;
    std::array<double, 2> state1 {}, state2 {};
};

class Chain
{
public:
    // The fixed filters are designed once, and every smoother starts at the value p asks for, so
    // the first block does not ramp.
    Chain (double fs, const Settings& p, int channelCount) : sampleRate (fs), channels (channelCount)
    {
        inputHighPass.design (Biquad::highPass, fs, 20.0, 0.7);
        driveHighPass.design (Biquad::highPass, fs, 12.0, 0.707);
        // The anti-alias low-pass sits at 20 kHz but is pulled down to 0.49 fs at low rates; at 32
        // kHz that gives 15680 Hz.
        lowPass.design (Biquad::lowPass, fs, std::min (0.49 * fs, 20000.0), 0.7);

        hpfCutoff.prepare (fs, 0.02, highPassCutoff (p.hpfHz));
        lpfCutoff.prepare (fs, 0.02, lowPassCutoff (p.lpfHz));
        // The on-weights fade each user filter in or out. The high-pass counts as on once its
        // rounded setting reaches 10 Hz, and the low-pass while its setting is at most 20000 Hz,
        // so the default of 20001 leaves it off.
        hpfOn.prepare (fs, 0.04, std::round (p.hpfHz) >= 10.0 ? 1.0 : 0.0);
        lpfOn.prepare (fs, 0.02, std::round (p.lpfHz) <= 20000.0 ? 1.0 : 0.0);
        placement.prepare (fs, 0.02, p.placement);
        amount.prepare (fs, 0.02, p.amount);
        freq.prepare (fs, 0.02, p.freqHz);
        drive.prepare (fs, 0.02, p.driveDb);
        inputGain.prepare (fs, 0.02, gainOf (p.inputGainDb));
        outputGain.prepare (fs, 0.02, gainOf (p.outputGainDb));
        mix.prepare (fs, 0.02, p.mixPercent / 100.0);
        engaged.prepare (fs, 0.02, p.bypass ? 0.0 : 1.0);
        polarity.prepare (fs, 0.05, p.polarityFlipped ? -1.0 : 1.0);

        // The delay limit is 6 ms rounded up to whole samples, at most 8192. For example, 0.006 ×
        // 44100 = 264.6 becomes 265.
        maxDelay = std::clamp ((int) std::ceil (0.006 * fs), 0, 8192);
        delay.prepare (fs, 0.023, std::min ((double) maxDelay, p.delayMs * 0.001 * fs));

        // Remembers the channel mode so that process can detect a change and hand the limiter
        // gains over.
        unlinked = p.channelMode == 1;
        unlink.prepare (fs, 0.023, unlinked ? 1.0 : 0.0);
        limiterOn.prepare (fs, 0.023, p.limiterMode != 0 ? 1.0 : 0.0);
        release.prepare (fs, 0.023, releaseOf (p.limiterMode));
    }

    /** One block of one or two channels, in place. */
    void process (std::vector<std::vector<float>>& audio, const Settings& p)
    {
        const auto stereo = channels == 2;
        const auto n = (int) audio[0].size();

        engaged.setTarget (p.bypass ? 0.0 : 1.0);
        inputGain.setTarget (gainOf (p.inputGainDb));
        outputGain.setTarget (gainOf (p.outputGainDb));
        mix.setTarget (p.mixPercent / 100.0);
        limiterOn.setTarget (p.limiterMode != 0 ? 1.0 : 0.0);
        release.setTarget (releaseOf (p.limiterMode));

        // When a stereo chain changes channel mode, the limiter's gain reduction carries over.
        // Going to dual mono starts both channel gains at the linked gain. Going back starts the
        // linked gain at the lower of the two channel gains.
        if (stereo && (p.channelMode == 1) != unlinked)
        {
            if (p.channelMode == 1)
                gainLeft = gainRight = gainLinked;
            else
                gainLinked = std::min (gainLeft, gainRight);

            unlinked = p.channelMode == 1;
        }

        // In mono the unlink ramp targets 0 but is never stepped, because k is fixed at 1.
        unlink.setTarget (stereo && unlinked ? 1.0 : 0.0);
        drive.setTarget (p.driveDb);
        freq.setTarget (p.freqHz);
        amount.setTarget (p.amount);
        placement.setTarget (p.placement);
        polarity.setTarget (p.polarityFlipped ? -1.0 : 1.0);

        // While the high-pass is off, its cutoff target is left alone, so a fade-out runs at the
        // last cutoff in use instead of sliding toward the 10 Hz floor.
        if (std::round (p.hpfHz) >= 10.0)
            hpfCutoff.setTarget (highPassCutoff (p.hpfHz));

        hpfOn.setTarget (std::round (p.hpfHz) >= 10.0 ? 1.0 : 0.0);

        if (std::round (p.lpfHz) <= 20000.0)
            lpfCutoff.setTarget (lowPassCutoff (p.lpfHz));

        lpfOn.setTarget (std::round (p.lpfHz) <= 20000.0 ? 1.0 : 0.0);
        delay.setTarget (std::min ((double) maxDelay, p.delayMs * 0.001 * sampleRate));

        // The limiter path runs for the whole block if its weight is above zero now or is heading
        // there; otherwise it is skipped for the block.
        const auto active = limiterOn.current > 1.0e-6 || limiterOn.target > 1.0e-6;
        // Both values are gains just below 1, with the ceiling above the threshold, so the hard
        // clip catches only what the smoothed gain lets through.
        const auto threshold = std::pow (10.0, -0.0005);
        const auto ceiling = std::pow (10.0, -0.00015);

        for (int i = 0; i < n; ++i)
        {
            const auto gIn = inputGain.next();
            const auto gOut = outputGain.next();
            const auto mixNow = mix.next();
            const auto engagedNow = engaged.next();
            const auto placementNow = placement.next();
            const auto polarityNow = polarity.next();
            const auto delayNow = std::clamp (delay.next(), 0.0, (double) maxDelay);
            const auto amountNow = amount.next();
            // In mono the unlink ramp is never stepped, and k = 1 picks the per-channel gain,
            // which is the only one mono uses.
            const auto k = stereo ? std::clamp (unlink.next(), 0.0, 1.0) : 1.0;
            const auto w = limiterOn.next();
            const auto r = release.next();
            // The band-pass centre is held to 30–5000 Hz and then to at most 0.49 fs, so at 8 kHz
            // a setting of 5000 becomes 3920.
            const auto f = std::min (std::clamp (freq.next(), 30.0, 5000.0), 0.49 * sampleRate);
            // The Q is taken from drive's value before drive.next() below, which means it follows
            // the previous sample's drive. Q stays at 0.4 up to 12 dB, then rises linearly to 1.0
            // at 24 dB; 18 dB gives 0.7.
            const auto d = std::clamp (drive.current, 0.0, 24.0);
            bandPass.design (Biquad::bandPass, sampleRate, f, d <= 12.0 ? 0.4 : 0.4 + 0.6 * (d - 12.0) / 12.0);
            const auto hpCut = hpfCutoff.next();
            const auto lpCut = lpfCutoff.next();
            const auto hpOn = hpfOn.next();
            const auto lpOn = lpfOn.next();

            // The pre and post pairs share one cutoff and are redesigned every sample, because the
            // cutoffs may be ramping.
            for (auto* svf : { &preHighPass, &postHighPass })
                svf->setCutoff (sampleRate, hpCut);

            for (auto* svf : { &preLowPass, &postLowPass })
                svf->setCutoff (sampleRate, lpCut);

            const auto driveGain = gainOf (drive.next());

            double x[2] = {}, y[2] = {};

            for (int c = 0; c < channels; ++c)
            {
                // A non-finite input sample becomes 0, both for processing and as the dry input x
                // that the mix blends back in.
                x[c] = std::isfinite (audio[(size_t) c][(size_t) i]) ? audio[(size_t) c][(size_t) i] : 0.0;
                auto s = x[c] * gIn;
                const auto dry = s;

                // Placement splits the user filters between the two positions: 0 puts them all
                // before the drive, 1 puts them all after. A stage whose weight is near zero is
                // skipped, which freezes its filter state.
                if (1.0 - placementNow > 1.0e-6)
                    s = filterStage (preHighPass, preLowPass, c, s, hpOn, lpOn, 1.0 - placementNow);

                // The drive path, in order: 20 Hz high-pass, drive gain, 12 Hz high-pass,
                // band-pass, then the anti-alias low-pass.
                s = lowPass.process (c, bandPass.process (c, driveHighPass.process (c, inputHighPass.process (c, s) * driveGain)));

                if (engagedNow > 1.0e-6)
                    s = std::tanh (s);

                if (placementNow > 1.0e-6)
                    s = filterStage (postHighPass, postLowPass, c, s, hpOn, lpOn, placementNow);

                s = delayed (c, s, delayNow);
                // The processed branch is added to the dry tap, scaled by amount and polarity.
                // With amount 0 the output is input × input gain × output gain.
                y[c] = (dry + amountNow * s * polarityNow) * gOut;
            }

            // Once bypass has fully ramped in, every limiter gain returns to 1, so re-engaging
            // starts with no gain reduction.
            if (engagedNow <= 1.0e-6)
                gainLeft = gainRight = gainLinked = 1.0;
            else if (active)
                limit (y, stereo, threshold, ceiling, r, k, w);

            // Bypass acts as a ramp of the mix toward 0. At m = 0 the output is exactly x.
            const auto m = std::clamp (mixNow * engagedNow, 0.0, 1.0);

            for (int c = 0; c < channels; ++c)
                audio[(size_t) c][(size_t) i] = (float) (m * y[c] + (1.0 - m) * x[c]);
        }

        // When the limiter was off for the whole block, its gains return to 1 and its weight and
        // release ramps are moved a further n samples on.
        if (! active)
        {
            gainLeft = gainRight = gainLinked = 1.0;
            limiterOn.skip (n);
            release.skip (n);
        }
    }

private:
    static double gainOf (double db) { return std::pow (10.0, db / 20.0); }
    // One-pole release coefficient exp(-1 / (fs × time)), with 0.01 s for mode 2 and 0.15 s
    // otherwise. At 48 kHz, mode 2 gives exp(-1/480), about 0.99792.
    double releaseOf (int mode) const { return std::exp (-1.0 / (sampleRate * (mode == 2 ? 0.01 : 0.15))); }

    // Rounds to whole hertz and keeps the result within 10–20000 Hz, parking at 10 when the filter
    // is off. It then caps at 0.49 fs, so 20000 at 8 kHz becomes 3920.
    double highPassCutoff (double hz) const
    {
        const auto h = std::round (hz);
        return std::min (0.49 * sampleRate, h >= 10.0 ? std::min (h, 20000.0) : 10.0);
    }

    // Above 20000 Hz, where the filter is off, the cutoff parks at 20000. Otherwise the rounded
    // value is clamped to 10–20000 Hz and capped at 0.49 fs, so 20000 at 32 kHz becomes 15680.
    double lowPassCutoff (double hz) const
    {
        const auto l = std::round (hz);
        return std::min (0.49 * sampleRate, l <= 20000.0 ? std::clamp (l, 10.0, 20000.0) : 20000.0);
    }

    // Both filters always run, so their state stays current at zero weight. Each filter's output
    // is crossfaded with its own input by its on-weight, and the stage result with the stage input
    // by weight.
    static double filterStage (Svf& hp, Svf& lp, int c, double s, double hpOn, double lpOn, double weight)
    {
        const auto a = hp.process (c, s, true);
        const auto b = s + hpOn * (a - s);
        const auto t = b + lpOn * (lp.process (c, b, false) - b);
        return s + weight * (t - s);
    }

    // Keeps every sample this channel has pushed and interpolates linearly between those whole and
    // whole + 1 samples back, reading 0 before the start. For d = 264.6 this gives 0.4 × (264
    // back) + 0.6 × (265 back); d = 0 returns s.
    double delayed (int c, double s, double d)
    {
        auto& history = delayHistory[(size_t) c];
        history.push_back (s);
        const auto whole = (size_t) std::floor (d);
        const auto fraction = d - (double) whole;
        const auto at = [&history] (size_t back) { return back < history.size() ? history[history.size() - 1 - back] : 0.0; };
        return at (whole) + fraction * (at (whole + 1) - at (whole));
    }

    // Instant attack with one-pole release. The target gain brings the peak down to the threshold,
    // so a peak of 2 gives t / 2. A gain above the target drops to it at once; a gain below it
    // moves toward the target by (1 - r) per sample.
    static double gainStep (double peak, double g, double t, double r)
    {
        const auto target = peak > t ? t / peak : 1.0;
        return g > target ? target : (1.0 - r) * target + r * g;
    }

    // Mono uses only gainLeft. Stereo updates all three gains on every sample, so either channel
    // mode can take over with current state. k crossfades between the per-channel and linked
    // results, and w between the limited and unlimited signal.
    void limit (double* y, bool stereo, double t, double ceiling, double r, double k, double w)
    {
        const auto clip = [ceiling] (double v) { return std::clamp (v, -ceiling, ceiling); };

        if (! stereo)
        {
            gainLeft = gainStep (std::abs (y[0]), gainLeft, t, r);
            y[0] += w * (clip (y[0] * gainLeft) - y[0]);
            return;
        }

        gainLinked = gainStep (std::max (std::abs (y[0]), std::abs (y[1])), gainLinked, t, r);
        gainLeft = gainStep (std::abs (y[0]), gainLeft, t, r);
        gainRight = gainStep (std::abs (y[1]), gainRight, t, r);
        const auto left = k * clip (y[0] * gainLeft) + (1.0 - k) * clip (y[0] * gainLinked);
        const auto right = k * clip (y[1] * gainRight) + (1.0 - k) * clip (y[1] * gainLinked);
        y[0] += w * (left - y[0]);
        y[1] += w * (right - y[1]);
    }

    double sampleRate;
    int channels;
    Biquad inputHighPass, driveHighPass, bandPass, lowPass;
    Svf preHighPass, preLowPass, postHighPass, postLowPass;
    Ramp<double> hpfCutoff, lpfCutoff, hpfOn, lpfOn, placement, amount, freq, drive, inputGain, outputGain, mix, engaged, polarity, delay,
        unlink, limiterOn;
    // The release coefficient ramps between two values just below 1, where
    // single-precision steps change the release time by a few percent; the
    // model steps it as the chain does so that comparisons stay tight.
    Ramp<float> release;
    int maxDelay = 0;
    // One history per channel, growing by one sample per processed sample.
    std::array<std::vector<double>, 2> delayHistory;
    bool unlinked = false;
    // Limiter gains, at 1 when there is no gain reduction; they persist across blocks.
    double gainLeft = 1.0, gainRight = 1.0, gainLinked = 1.0;
};
} // namespace Reference
