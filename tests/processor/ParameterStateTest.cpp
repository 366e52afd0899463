/*
 * Tests the ParameterState helpers on value trees: the processor's live state, trees parsed from
 * XML text, and an invalid tree. They cover the live tree's type and version property, its binary
 * round trip through BoundedXml, and the removal of transient properties and bypass. They also
 * cover carrying the live bypass into incoming state, resetting values to defaults, and rewriting
 * old filter-off values. The local helpers look only at direct PARAM children, which is what the
 * strip test relies on when it checks a nested group.
 */
#include "processor/ParameterState.h"
#include "processor/BoundedXml.h"
#include "processor/ZelAudioProcessor.h"

#include <gtest/gtest.h>

using namespace ParameterState;

namespace
{
// Returns an invalid tree when the text does not parse as XML.
juce::ValueTree documentFrom (const char* xml)
{
    auto parsed = juce::parseXML (juce::String (xml));
    return parsed != nullptr ? juce::ValueTree::fromXml (*parsed) : juce::ValueTree();
}

// Value of the first direct child with this id, or an empty var when there is none.
juce::var valueOf (const juce::ValueTree& tree, const juce::String& id)
{
    for (const auto& child : tree)
        if (child.getProperty (idProperty).toString() == id)
            return child.getProperty (valueProperty);

    return {};
}

// Counts only direct children, so PARAM elements inside a nested group are not included.
int countParams (const juce::ValueTree& tree, const juce::String& id)
{
    int count = 0;
    for (const auto& child : tree)
        count += child.getProperty (idProperty).toString() == id ? 1 : 0;
    return count;
}
} // namespace

TEST (ParameterState, LiveTreeCarriesTheVersionAndRoundTripsThroughTheBinaryForm)
{
    ZelAudioProcessor processor;
    const auto live = processor.valueTreeState.copyState();
    EXPECT_EQ (live.getType(), treeType);
    // The live tree carries filterOffSentinelsVersion "1", the same value that migration writes.
    EXPECT_EQ (live.getProperty (filterOffSentinelsVersion).toString(), "1");

    const auto xml = live.createXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getChildElement (0)->getTagName(), "PARAM");
    // One PARAM element for each of the 14 parameters.
    EXPECT_EQ (xml->getNumChildElements(), 14);

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*xml, block);
    ASSERT_GT (block.getSize(), 9u);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    // The first four bytes hold a fixed value. The next four hold the block size less nine: the
    // two four-byte words plus the final zero byte checked below.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    // Reading the block back must give a tree equivalent to the live one.
    const auto restored = BoundedXml::readBlock (block.getData(), block.getSize());
    ASSERT_NE (restored, nullptr);
    EXPECT_TRUE (juce::ValueTree::fromXml (*restored).isEquivalentTo (live));
}

TEST (ParameterState, StripRemovesTransientPropertiesAndEveryBypass)
{
    auto tree = documentFrom (R"(<ZELParamsV1 isStateA="1" presetName="x" filterOffSentinelsVersion="1">
        <PARAM id="bypassOn" value="1"/><PARAM id="inputGain" value="2"/><PARAM id="bypassOn" value="0"/>
        <GROUP><PARAM id="bypassOn" value="1"/></GROUP></ZELParamsV1>)");
    // Both direct bypass entries go, including the duplicate, as do isStateA and presetName. The
    // version property stays.
    stripTransientState (tree);

    EXPECT_FALSE (tree.hasProperty (isStateAProperty));
    EXPECT_FALSE (tree.hasProperty (presetNameProperty));
    EXPECT_TRUE (tree.hasProperty (filterOffSentinelsVersion));
    EXPECT_EQ (countParams (tree, "bypassOn"), 0);
    EXPECT_EQ (countParams (tree, "inputGain"), 1);
    EXPECT_EQ (countParams (tree.getChildWithName ("GROUP"), "bypassOn"), 1) << "only direct children are removed";
}

TEST (ParameterState, KeepLiveParamCopiesOrDropsTheLiveBypass)
{
    const auto live = documentFrom (R"(<ZELParamsV1><PARAM id="bypassOn" value="1"/></ZELParamsV1>)");
    auto incoming = documentFrom (R"(<ZELParamsV1><PARAM id="bypassOn" value="0"/><PARAM id="inputGain" value="3"/></ZELParamsV1>)");

    // The incoming bypass of 0 is replaced by the live value 1, added as the last child, and the
    // call returns true.
    EXPECT_TRUE (keepLiveParam (live, incoming, "bypassOn"));
    EXPECT_EQ (countParams (incoming, "bypassOn"), 1);
    EXPECT_EQ (incoming.getChild (incoming.getNumChildren() - 1).getProperty (valueProperty).toString(), "1");

    const auto liveWithout = documentFrom (R"(<ZELParamsV1><PARAM id="inputGain" value="1"/></ZELParamsV1>)");
    // When the live tree has no bypass, the incoming one is removed and the call returns false.
    EXPECT_FALSE (keepLiveParam (liveWithout, incoming, "bypassOn"));
    EXPECT_EQ (countParams (incoming, "bypassOn"), 0);
}

TEST (ParameterState, ResetWritesDefaultsAndLeavesUnknownIds)
{
    ZelAudioProcessor processor;
    auto tree = documentFrom (R"(<ZELParamsV1>
        <PARAM id="inputGain" value="12"/><PARAM id="zelDriveDb" value="3"/><PARAM id="zelFreq" value="40"/>
        <PARAM id="zelAmount" value="1"/><PARAM id="hpfHz" value="300"/><PARAM id="lpfHz" value="500"/>
        <PARAM id="limiterButton" value="2"/><PARAM id="globalMix" value="5"/><PARAM id="bypassOn" value="1"/>
        <PARAM id="notAParameter" value="7"/></ZELParamsV1>)");

    // Each known parameter gets its default in real units, with bypass going to 0 and lpfHz to its
    // off value 20001. The unknown id keeps its 7.
    resetParamValuesToDefaults (tree, processor.valueTreeState);

    const std::pair<const char*, double> expected[] = {
        { "inputGain", 0.0 }, { "zelDriveDb", 18.0 },   { "zelFreq", 1000.0 },  { "zelAmount", 0.5 }, { "hpfHz", 0.0 },
        { "lpfHz", 20001.0 }, { "limiterButton", 0.0 }, { "globalMix", 100.0 }, { "bypassOn", 0.0 },  { "notAParameter", 7.0 },
    };

    for (const auto& [id, value] : expected)
        EXPECT_NEAR ((double) valueOf (tree, id), value, 1.0e-3) << id;
}

TEST (ParameterState, MigrationRewritesOldOffValuesOnlyWithoutTheVersion)
{
    // Values within a hair of 10 and 20000 are treated as old off values. They are rewritten to 0
    // and 20001, and the version is set to "1".
    auto old = documentFrom (R"(<ZELParamsV1><PARAM id="hpfHz" value="10.00005"/><PARAM id="lpfHz" value="19999.99995"/></ZELParamsV1>)");
    migrateFilterOffSentinels (old);
    EXPECT_DOUBLE_EQ ((double) valueOf (old, "hpfHz"), 0.0);
    EXPECT_DOUBLE_EQ ((double) valueOf (old, "lpfHz"), 20001.0);
    EXPECT_EQ (old.getProperty (filterOffSentinelsVersion).toString(), "1");

    // 10.5 Hz and 19999 Hz are audible settings and stay as they are.
    auto audible = documentFrom (R"(<ZELParamsV1><PARAM id="hpfHz" value="10.5"/><PARAM id="lpfHz" value="19999"/></ZELParamsV1>)");
    migrateFilterOffSentinels (audible);
    EXPECT_DOUBLE_EQ ((double) valueOf (audible, "hpfHz"), 10.5);
    EXPECT_DOUBLE_EQ ((double) valueOf (audible, "lpfHz"), 19999.0);

    // Any version property, even "0", marks the tree as migrated, so its values and version are
    // left alone.
    auto versioned = documentFrom (R"(<ZELParamsV1 filterOffSentinelsVersion="0"><PARAM id="hpfHz" value="10"/></ZELParamsV1>)");
    migrateFilterOffSentinels (versioned);
    EXPECT_DOUBLE_EQ ((double) valueOf (versioned, "hpfHz"), 10.0);
    EXPECT_EQ (versioned.getProperty (filterOffSentinelsVersion).toString(), "0");

    juce::ValueTree invalid;
    // An invalid tree stays invalid rather than gaining a version property.
    migrateFilterOffSentinels (invalid);
    EXPECT_FALSE (invalid.isValid());
}
