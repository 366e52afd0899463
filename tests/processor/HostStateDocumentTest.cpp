/*
 * Tests the host state document that carries both slots' bookkeeping and stored slot states.
 * HostStateDocument::write turns a Contents value into the framework's binary XML block, with a
 * fixed attribute order and number format. read parses such a block back into an optional
 * Contents, applying defaults and per-attribute reading rules and refusing anything else.
 * BaselineList parses and formats the comma-separated baseline lists, and cleanStoredSlotState
 * strips attributes from a stored slot block. The helpers build blocks from XML text, so tests can
 * feed hand-written documents to read.
 */
#include "processor/HostStateDocument.h"
#include "processor/BaselineList.h"
#include "processor/BoundedXml.h"
#include "processor/SlotStateText.h"

#include <gtest/gtest.h>

namespace
{
HostStateDocument::Contents sampleContents()
{
    // Differs from the defaults in both flags and uses an id with quotes and an ampersand to
    // exercise escaping. Only slot A gets a baseline, with one value at 1/3 to exercise the
    // nine-decimal format. Only slot A gets a stored state, so slot B's empty state is written
    // too.
    HostStateDocument::Contents contents;
    contents.isStateA = false;
    contents.shortcutsEnabled = false;
    contents.presetIds = { "Factory/Warm", "User/My \"Best\" & Co" };
    contents.dirty = { true, false };
    contents.hasBaseline = { true, false };
    contents.baselines[0].fill (0.5f);
    contents.baselines[0][1] = 1.0f / 3.0f;
    contents.slotStates[0].append ("ZEL", 3);
    contents.bypassOn = 1.0f;
    return contents;
}

juce::MemoryBlock documentBlock (const juce::String& xmlText)
{
    juce::MemoryBlock block;
    // Callers pass well-formed XML text, since the parsed element is dereferenced directly.
    BoundedXml::writeBlock (*juce::parseXML (xmlText), block);
    return block;
}

std::optional<HostStateDocument::Contents> readText (const juce::String& xmlText)
{
    const auto block = documentBlock (xmlText);
    return HostStateDocument::read (block.getData(), (int) block.getSize());
}
} // namespace

TEST (HostStateDocument, WritesEveryAttributeInOrderAndForm)
{
    juce::MemoryBlock block;
    HostStateDocument::write (sampleContents(), block);

    // The framework's XML block: magic, length of the rest minus the zero byte, text, zero.
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::String (static_cast<const char*> (block.getData()), 4), "VC2!");
    // The length field counts the text only: the total size minus the 4 magic bytes, the 4 length
    // bytes and the trailing zero, so a 109-byte block stores 100.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (block.getData(), 4)), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (block[block.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    // This is 1/3 as a float printed to nine decimals; the trailing digits come from the float's
    // own value, not from a decimal 1/3.
    const juce::String third = "0.333333343";
    // Attributes appear in a fixed order: selection, shortcuts, preset ids, dirty flags, baseline
    // flags, the two baseline lists of thirteen values each, then version and footswitch, followed
    // by the slot elements. A slot without a baseline is written as zeros.
    EXPECT_EQ (text,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <ZELStateV1 isStateA=\"0\" uiShortcutsEnabled=\"0\" "
               "slotPresetA=\"Factory/Warm\" slotPresetB=\"User/My &quot;Best&quot; &amp; Co\" slotDirtyA=\"1\" slotDirtyB=\"0\" "
               "slotHasBaselineA=\"1\" slotHasBaselineB=\"0\" slotBaselineA01=\"0.500000000," +
                   third +
                   ",0.500000000,0.500000000,0.500000000,0.500000000,0.500000000,0.500000000,0.500000000,0.500000000,"
                   "0.500000000,0.500000000,0.500000000\" slotBaselineB01=\"0.000000000,0.000000000,0.000000000,0.000000000,"
                   "0.000000000,0.000000000,0.000000000,0.000000000,0.000000000,0.000000000,0.000000000,0.000000000,0.000000000\" "
                   "pluginVersion=\"1.3.23\" bypassOn=\"1.0\"><STATE_A>3.ZUDS</STATE_A><STATE_B>0.</STATE_B></ZELStateV1>");

    // Without a footswitch the document is the one earlier versions wrote.
    EXPECT_FALSE (HostStateDocument::createXml ({})->hasAttribute ("bypassOn"));
}

TEST (HostStateDocument, ReadsBackWhatItWrote)
{
    const auto written = sampleContents();
    juce::MemoryBlock block;
    HostStateDocument::write (written, block);

    const auto read = HostStateDocument::read (block.getData(), (int) block.getSize());
    ASSERT_TRUE (read.has_value());
    EXPECT_EQ (read->isStateA, written.isStateA);
    EXPECT_EQ (read->shortcutsEnabled, written.shortcutsEnabled);
    EXPECT_EQ (read->presetIds, written.presetIds);
    EXPECT_EQ (read->dirty, written.dirty);
    EXPECT_EQ (read->hasBaseline, written.hasBaseline);
    EXPECT_EQ (read->bypassOn, written.bypassOn);
    EXPECT_EQ (read->slotStates[0], written.slotStates[0]);
    EXPECT_TRUE (read->slotStates[1].isEmpty());

    // Baselines pass through nine-decimal text, so they are compared within half of the last
    // printed digit rather than exactly.
    for (size_t i = 0; i < BaselineList::Values().size(); ++i)
        EXPECT_NEAR (read->baselines[0][i], written.baselines[0][i], 0.5e-9);
}

TEST (HostStateDocument, ReadsAttributesAsTheHostStateDefines)
{
    // An empty root yields every default: slot A selected, shortcuts on, both ids Factory/Default,
    // no flags, zero baselines and no footswitch value.
    const auto defaults = readText ("<ZELStateV1/>");
    ASSERT_TRUE (defaults.has_value());
    EXPECT_TRUE (defaults->isStateA);
    EXPECT_TRUE (defaults->shortcutsEnabled);
    EXPECT_EQ (defaults->presetIds[0], "Factory/Default");
    EXPECT_EQ (defaults->presetIds[1], "Factory/Default");
    EXPECT_FALSE (defaults->dirty[0] || defaults->dirty[1] || defaults->hasBaseline[0] || defaults->hasBaseline[1]);
    EXPECT_EQ (defaults->baselines[1], BaselineList::Values {});
    EXPECT_FALSE (defaults->bypassOn.has_value()) << "an earlier version's state keeps the live footswitch";

    // Each attribute has its own reading rule, pinned by these rows. For isStateA, 0 and false
    // select B, while padded yes selects A. For uiShortcutsEnabled, 0 and yes switch shortcuts
    // off, while padded -3x leaves them on. For slotDirtyB, 2 is set and empty is not. bypassOn is
    // read as a number clamped to 0..1 with padding allowed, and a non-number leaves it absent.
    const struct
    {
        const char* attributes;
        bool isStateA, shortcuts, dirtyB;
        std::optional<float> bypassOn {};
    } cases[] = {
        { "isStateA=\"0\"", false, true, false },
        { "isStateA=\"  yes\"", true, true, false },
        { "isStateA=\"false\"", false, true, false },
        { "uiShortcutsEnabled=\"0\"", true, false, false },
        { "uiShortcutsEnabled=\"yes\"", true, false, false },
        { "uiShortcutsEnabled=\" -3x\"", true, true, false },
        { "slotDirtyB=\"2\"", true, true, true },
        { "slotDirtyB=\"\"", true, true, false },
        // The footswitch is a parameter's value: a number, limited to 0..1.
        { "bypassOn=\"1\"", true, true, false, 1.0f },
        { "bypassOn=\" 0 \"", true, true, false, 0.0f },
        { "bypassOn=\"0.25\"", true, true, false, 0.25f },
        { "bypassOn=\"2\"", true, true, false, 1.0f },
        { "bypassOn=\"-1\"", true, true, false, 0.0f },
        { "bypassOn=\"yes\"", true, true, false },
    };

    for (const auto& c : cases)
    {
        const auto read = readText (juce::String ("<zelstatev1 ") + c.attributes + "/>"); // the tag in any case
        ASSERT_TRUE (read.has_value()) << c.attributes;
        EXPECT_EQ (read->isStateA, c.isStateA) << c.attributes;
        EXPECT_EQ (read->shortcutsEnabled, c.shortcuts) << c.attributes;
        EXPECT_EQ (read->dirty[1], c.dirtyB) << c.attributes;
        EXPECT_EQ (read->bypassOn, c.bypassOn) << c.attributes;
    }
}

TEST (BaselineList, ReadsTokensWithTheUnitAwareReader)
{
    // Each comma-separated token fills one position. An unreadable token gives 0, 2 and -1 are
    // clamped to 1 and 0, and positions with no token stay 0; likewise 25% reads as 1 and 1e999 as
    // 0.
    const auto values = BaselineList::parse ("0.5,abc,2,-1");
    EXPECT_EQ (values[0], 0.5f);
    EXPECT_EQ (values[1], 0.0f);
    EXPECT_EQ (values[2], 1.0f);
    EXPECT_EQ (values[3], 0.0f);

    for (size_t i = 4; i < values.size(); ++i)
        EXPECT_EQ (values[i], 0.0f);

    EXPECT_EQ (BaselineList::parse (",0.25")[1], 0.25f) << "empty tokens count";
    EXPECT_EQ (BaselineList::parse ("25%,1e999")[0], 1.0f) << "units are read, values limited";
    EXPECT_EQ (BaselineList::parse ("25%,1e999")[1], 0.0f);
    // Negative zero and NaN are both written back as plain 0.000000000.
    EXPECT_EQ (BaselineList::format (BaselineList::parse ("-0,nan")).substring (0, 23), "0.000000000,0.000000000");
    // A list of a million tokens still yields its leading values instead of being refused.
    EXPECT_EQ (BaselineList::parse (juce::String::repeatedString ("0.1,", 1000000))[12], 0.1f);
}

TEST (HostStateDocument, RefusesWhatIsNotAHostState)
{
    const auto good = documentBlock ("<ZELStateV1/>");
    ASSERT_TRUE (HostStateDocument::read (good.getData(), (int) good.getSize()).has_value());

    // Refused: a null pointer, a zero or negative size, and a root other than ZELStateV1.
    EXPECT_FALSE (HostStateDocument::read (nullptr, 10).has_value());
    EXPECT_FALSE (HostStateDocument::read (good.getData(), 0).has_value());
    EXPECT_FALSE (HostStateDocument::read (good.getData(), -5).has_value());
    EXPECT_FALSE (readText ("<ZELParamsV1/>").has_value());

    // A block one byte past maxStateBytes is refused even though its content is good. The same
    // bytes read with exactly maxStateBytes succeed, so the limit is inclusive and the zero bytes
    // after the XML block are tolerated.
    juce::MemoryBlock huge (HostStateDocument::maxStateBytes + 1, true);
    huge.copyFrom (good.getData(), 0, good.getSize());
    EXPECT_FALSE (HostStateDocument::read (huge.getData(), (int) huge.getSize()).has_value());
    EXPECT_TRUE (HostStateDocument::read (huge.getData(), (int) HostStateDocument::maxStateBytes).has_value());
}

TEST (HostStateDocument, CleansTransientPropertiesFromStoredSlots)
{
    // A slot block carrying selection and preset attributes that the host document holds rather
    // than a slot.
    juce::XmlElement slot ("ZELParamsV1");
    slot.setAttribute ("isStateA", 1);
    slot.setAttribute ("presetName", "x");
    slot.setAttribute ("filterOffSentinelsVersion", 1);
    slot.createNewChildElement ("PARAM")->setAttribute ("id", "bypassOn");

    juce::MemoryBlock block;
    BoundedXml::writeBlock (slot, block);
    HostStateDocument::cleanStoredSlotState (block);

    const auto cleaned = BoundedXml::readBlock (block.getData(), block.getSize());
    ASSERT_NE (cleaned, nullptr);
    // isStateA and presetName are removed, while filterOffSentinelsVersion and the bypass
    // parameter element stay.
    EXPECT_FALSE (cleaned->hasAttribute ("isStateA"));
    EXPECT_FALSE (cleaned->hasAttribute ("presetName"));
    EXPECT_TRUE (cleaned->hasAttribute ("filterOffSentinelsVersion"));
    EXPECT_NE (cleaned->getChildByName ("PARAM"), nullptr) << "bypass is replaced only when applied";

    // Bytes that are not an XML block are left exactly as they were.
    juce::MemoryBlock junk ("junk", 4);
    HostStateDocument::cleanStoredSlotState (junk);
    EXPECT_EQ (junk, juce::MemoryBlock ("junk", 4));
}
