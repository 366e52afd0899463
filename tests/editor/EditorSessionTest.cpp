#include "EditorTestSupport.h"
#include "FontSet.h"
#include "PanelPainter.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

namespace
{
/** What one run of the session probe printed, stdout and stderr together,
    and how it ended. */
struct Session : ProgramRun
{
    juce::StringArray reports() const
    {
        juce::StringArray found;

        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("JUCE Assertion failure") || line.startsWith ("*** Leaked objects") || line.contains ("runtime error") ||
                line.contains ("Sanitizer"))
                found.add (line);

        return found;
    }
};

Session runSession (const juce::StringArray& options)
{
    juce::StringArray command { ZEL_EDITOR_SESSION_PROBE_PATH };
    command.addArray (options);
    return { runProgram (command) };
}
} // namespace

// A host session in a process of its own, ended as a host ends it: the
// framework's debug build reports a look-and-feel deleted while a component
// still uses it, and at exit every object of a counted class still alive.
TEST (EditorSession, OpenedAndClosedLeavesNothingBehind)
{
    const juce::StringArray scenarios[] = {
        {},
        { "--everything-open" },
        { "--closed-on-host-thread" },
        { "--everything-open", "--closed-on-host-thread" },
    };

    bool debugChecksOn = true;

    for (const auto& options : scenarios)
    {
        SCOPED_TRACE (("session " + options.joinIntoString (" ")).toStdString());
        const auto session = runSession (options);
        EXPECT_EQ (session.exitCode, 0) << session.ending() << "\n" << session.output;
        EXPECT_TRUE (session.output.contains ("session ended")) << session.output;
        EXPECT_TRUE (session.reports().isEmpty()) << session.output;
        debugChecksOn = debugChecksOn && session.output.contains ("debug checks on");
    }

    if (! debugChecksOn)
        GTEST_SKIP() << "the sessions ended well, but the framework's debug checks are compiled out of this build";
}

TEST (EditorSession, ClosingTheLastEditorLetsGoOfTheKitsCaches)
{
    {
        EditorScene scene;
        auto probe = scene.probe();
        probe.showPanels (true, true);
        probe.openPresetBrowser();
        scene.deliverMessages();
        scene.render (1.0f);
        ASSERT_GT (shadowCacheSize(), 0u);
    }

    EditorTestSupport::deliverUntilCallOutsAreGone();
    EXPECT_EQ (FontSet::User().getReferenceCount(), 1) << "nothing holds the typefaces";
    EXPECT_EQ (shadowCacheSize(), 0u) << "nothing holds the shadow images";
}
