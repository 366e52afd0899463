-- Makes or reopens an Ardour session on the Dummy backend with one track, and exports its first
-- second as 32-bit float WAV into a folder of its own:
--   ardour7-lua session.lua make <session folder> <mono|stereo> <strict|loose> <zel|zel-bypassed|dry> <export folder>
-- where zel-bypassed presses ZEL's footswitch (its first parameter) after inserting it.
--   ardour7-lua session.lua reopen <session folder> <export folder>
-- The track's signal comes from the "ZEL Test Signal" script, ahead of ZEL when it is inserted.
-- Its panner is bypassed, so the master's channels carry the track's unchanged (a mono track's
-- one channel on both).
-- Ardour 7.3 at times corrupts its heap while it exports (seen without any plug-in) and dies of it
-- then or soon after, in its export's teardown, a save or its own teardown. So a new session is
-- saved before it exports, every line printed reaches the test at once, and the script leaves
-- through os.exit rather than tearing the session down.

local mode, folder = arg[1], arg[2]
local name = "zel"
local export_preset = "5a1c0de0-2e1f-4a5b-9c3d-7e8f9a0b1c2d"
local zel_vst3_uid = "ABCDEF019182FAEB4D52564E4B5A454C"

io.stdout:setvbuf ("line")
AudioEngine:set_backend ("None (Dummy)", "", "")

local function export_first_second (session, export_folder)
	local export = session:simple_export ()
	export:set_folder (export_folder)
	export:set_range (0, session:nominal_sample_rate ())
	assert (export:set_preset (export_preset), "no export preset")
	assert (export:check_outputs (), "nothing to export")
	assert (export:run_export (), "the export failed")
	print ("exported")
end

local function run ()
	if mode == "make" then
		local channels = arg[3] == "stereo" and 2 or 1
		local strict, with_zel, export_folder = arg[4] == "strict", arg[5] ~= "dry", arg[6]
		local session = create_session (folder, name, 48000)
		assert (session, "no session")

		local track = session:new_audio_track (channels, 2, nil, 1, "Track", ARDOUR.PresentationInfo.max_order,
		                                       ARDOUR.TrackMode.Normal, true, false):front ()
		track:set_strict_io (strict)
		track:panner_shell ():set_bypassed (true)
		print ("strict I/O " .. tostring (track:strict_io ()))

		local signal = ARDOUR.LuaAPI.new_luaproc (session, "ZEL Test Signal")
		assert (not signal:isnil (), "no test signal")
		assert (track:add_processor_by_index (signal, 0, nil, true) == 0, "the test signal was not inserted")

		if with_zel then
			local zel = ARDOUR.LuaAPI.new_plugin (session, zel_vst3_uid, ARDOUR.PluginType.VST3, "")
			assert (not zel:isnil (), "no ZEL among the scanned VST3 plug-ins")
			assert (track:add_processor_by_index (zel, 1, nil, true) == 0, "ZEL was not inserted")
			print ("inserted ZEL")

			if arg[5] == "zel-bypassed" then
				assert (ARDOUR.LuaAPI.set_processor_param (zel, 0, 1), "the footswitch was not pressed")
				ARDOUR.LuaAPI.wait_for_process_callback (10, 1)
				print ("footswitch pressed")
			end
		end

		session:save_state ("")
		print ("saved")
		export_first_second (session, export_folder)
	elseif mode == "reopen" then
		local session = load_session (folder, name)
		assert (session, "the session did not load")
		export_first_second (session, arg[3])
	else
		error ("usage: session.lua make|reopen ...")
	end
end

local ok, failure = pcall (run)
if not ok then print ("failed: " .. tostring (failure)) end
os.exit (ok and 0 or 1)
