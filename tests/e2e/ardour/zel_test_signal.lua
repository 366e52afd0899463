ardour {
	["type"]    = "dsp",
	name        = "ZEL Test Signal",
	category    = "Utility",
	license     = "MIT",
	author      = "ZEL",
	description = [[A 220 Hz sine at -12 dBFS on every channel while the transport rolls, in phase with the transport's position, silence otherwise.]]
}

function dsp_ioconfig ()
	return { [1] = { audio_in = -1, audio_out = -1 } }
end

function dsp_init (rate)
	sample_rate = rate
end

function dsp_run (ins, outs, n_samples)
	local start = Session:transport_sample ()
	local rolling = Session:transport_rolling ()

	for c = 1, #outs do
		local out = outs[c]:array ()

		for i = 1, n_samples do
			if rolling then
				out[i] = 0.251188643 * math.sin (2 * math.pi * 220 * (start + i - 1) / sample_rate)
			else
				out[i] = 0
			end
		end
	end
end
