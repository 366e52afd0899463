/*
 * Fixed ARGB colour constants for the kit's painting code; as inline variables, each one is a
 * single object shared by every translation unit.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The kit's fixed colours, ARGB, named by role. */
namespace KitColours
{
inline const juce::Colour nearWhite { 0xffe6e7e8 };
inline const juce::Colour darkGrey { 0xff2d2d2d };
inline const juce::Colour midGrey { 0xff4c4c4c };
inline const juce::Colour plainIdleFill { 0xff383838 };
inline const juce::Colour nearBlack { 0xff1c1c1c };
inline const juce::Colour lightText { 0xfff2f0e9 };
inline const juce::Colour accent { 0xffd368ac };
inline const juce::Colour accentLight { 0xffdc91c2 };
inline const juce::Colour meterRed { 0xffc01c2c };
inline const juce::Colour white { 0xffffffff };
inline const juce::Colour black { 0xff000000 };
// Values whose top byte is below ff are translucent and blend with what lies beneath; dialogDim,
// scrollThumb, textHighlight, rowHover and disabledFill are such values.
inline const juce::Colour dialogDim { 0x80000000 };
inline const juce::Colour scrollThumb { 0x80ffffff };
inline const juce::Colour scrollTrack { 0xff383838 };
inline const juce::Colour textHighlight { 0x42d368ac };
inline const juce::Colour rowHover { 0xd98e8e8e };
inline const juce::Colour disabledFill { 0x8c2d2d2d };
inline const juce::Colour disabledText { 0xff8e8e8e };
} // namespace KitColours
