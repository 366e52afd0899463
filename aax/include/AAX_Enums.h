#pragma once

#include "AAX.h"

#include <cstdint>

//==============================================================================
/* Stem formats: the upper 16 bits hold the format's index, the lower 16 bits its channel count.
   The classic layouts up to 7.1 DTS have the indices 0 to 12; every layout after them needs the
   host to declare support for it.
*/
#define AAX_STEM_FORMAT(index, channelCount)                                                                                               \
    (static_cast<int32_t> ((static_cast<uint32_t> (index) << 16) | (static_cast<uint32_t> (channelCount) & 0xFFFFu)))
#define AAX_STEM_FORMAT_CHANNEL_COUNT(format) (static_cast<uint16_t> (static_cast<uint32_t> (format) & 0xFFFFu))
#define AAX_STEM_FORMAT_INDEX(format) (static_cast<int16_t> ((static_cast<uint32_t> (format) >> 16) & 0xFFFFu))

enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_Mono = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT (5, 5),
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT (17, 16),
    AAX_eStemFormat_Reserved_1 = AAX_STEM_FORMAT (18, 0),
    AAX_eStemFormat_Reserved_2 = AAX_STEM_FORMAT (19, 0),
    AAX_eStemFormat_Reserved_3 = AAX_STEM_FORMAT (20, 0),

    /** The number of indexed formats above. */
    AAX_eStemFormatNum = 21,

    AAX_eStemFormat_None = AAX_STEM_FORMAT (-100, 0),
    AAX_eStemFormat_Any = AAX_STEM_FORMAT (-1, 0),
    AAX_eStemFormat_INT32_MAX = INT32_MAX
};

//==============================================================================
/** Registration properties, numbered by the property number the host reads. */
enum AAX_EProperty : int32_t
{
    AAX_eProperty_NoID = 0,

    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    /** The plug-in type's number in the native (host processor) build; marks a native procedure. */
    AAX_eProperty_PlugInID_Native = 13,
    /** The number of the offline (file-based) variant; also processed natively. */
    AAX_eProperty_PlugInID_AudioSuite = 14,
    /** The number of the variant that runs on a signal processor; marks a TI procedure. */
    AAX_eProperty_PlugInID_TI = 15,

    AAX_eProperty_CanBypass = 20,

    /** Pointer properties: the procedures and file names of a process procedure. */
    AAX_eProperty_NativeProcessProc = 36,
    AAX_eProperty_NativeInstanceInitProc = 37,
    AAX_eProperty_NativeBackgroundProc = 38,
    AAX_eProperty_TIDLLFileName = 39,
    AAX_eProperty_TIProcessProc = 40,
    AAX_eProperty_TIInstanceInitProc = 41,
    AAX_eProperty_TIBackgroundProc = 42,

    /** AAX_EStemFormat values. */
    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    /** An AAX_EAudioBufferLength that the native procedure is called with. */
    AAX_eProperty_AudioBufferLength = 54,

    AAX_eProperty_SupportsSideChainInput = 60,
    AAX_eProperty_SupportsSaveRestore = 61,
    AAX_eProperty_ObservesTransportState = 62,

    AAX_eProperty_Constraint_MultiMonoSupport = 301,
    AAX_eProperty_Constraint_AlwaysProcess = 302,
    AAX_eProperty_Constraint_DoNotApplyDefaultSettings = 303,

    AAX_eProperty_Meter_Type = 400,
    AAX_eProperty_Meter_Orientation = 401,

    /** Sets the input and the output stem format to the same value. */
    AAX_eProperty_StemFormat = 10001
};

/** How far the host supports a feature it is asked about. */
enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_Uninitialized = 0,
    AAX_eSupportLevel_Unsupported = 1,
    AAX_eSupportLevel_Supported = 2,
    AAX_eSupportLevel_Disabled = 3,
    /** The feature's property map tells, per property, which values are supported. */
    AAX_eSupportLevel_ByProperty = 4
};

/** Files the description can point the host at. */
enum AAX_EResourceType : int32_t
{
    AAX_eResourceType_None = 0,
    AAX_eResourceType_PageTable = 1,
    AAX_eResourceType_PageTableDir = 2
};

enum AAX_EMIDINodeType : int32_t
{
    AAX_eMIDINodeType_LocalInput = 0,
    AAX_eMIDINodeType_LocalOutput = 1,
    AAX_eMIDINodeType_Global = 2,
    AAX_eMIDINodeType_Transport = 3
};

/** Native block lengths: the value n stands for 2 to the power n samples. */
enum AAX_EAudioBufferLength : int32_t
{
    AAX_eAudioBufferLength_Undefined = -1,
    AAX_eAudioBufferLength_1 = 0,
    AAX_eAudioBufferLength_2 = 1,
    AAX_eAudioBufferLength_4 = 2,
    AAX_eAudioBufferLength_8 = 3,
    AAX_eAudioBufferLength_16 = 4,
    AAX_eAudioBufferLength_32 = 5,
    AAX_eAudioBufferLength_64 = 6,
    AAX_eAudioBufferLength_128 = 7,
    AAX_eAudioBufferLength_256 = 8,
    AAX_eAudioBufferLength_512 = 9,
    AAX_eAudioBufferLength_1024 = 10,

    AAX_eAudioBufferLength_Max = AAX_eAudioBufferLength_1024
};

/** Why the host calls an instance-initialisation procedure. */
enum AAX_EComponentInstanceInitAction : int32_t
{
    AAX_eComponentInstanceInitAction_AddingNewInstance = 0,
    AAX_eComponentInstanceInitAction_RemovingInstance = 1,
    AAX_eComponentInstanceInitAction_ResetInstance = 2
};

//==============================================================================
enum AAX_EParameterType : int32_t
{
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};

/** How a control surface draws a parameter: one bit field, or-ed from the values below. */
using AAX_EParameterOrientation = int32_t;

enum AAX_EParameterOrientationBits : int32_t
{
    AAX_eParameterOrientation_Default = 0,

    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1 << 0,

    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RightMinLeftMax = 1 << 1,

    AAX_eParameterOrientation_RotarySingleDotMode = 0,
    AAX_eParameterOrientation_RotaryBoostCutMode = 1 << 2,
    AAX_eParameterOrientation_RotaryWrapMode = 1 << 3,
    AAX_eParameterOrientation_RotarySpreadMode = (1 << 2) | (1 << 3),

    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 1 << 4
};

/** Where a new normalised value that the host delivers comes from. */
enum AAX_EUpdateSource : int32_t
{
    AAX_eUpdateSource_Unknown = 0,
    AAX_eUpdateSource_Parameter = 1,
    AAX_eUpdateSource_Chunk = 2,
    AAX_eUpdateSource_Delay = 3
};

/** The colour in which a control surface highlights a parameter's control. */
enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red = 0,
    AAX_eHighlightColor_Blue = 1,
    AAX_eHighlightColor_Green = 2,
    AAX_eHighlightColor_Yellow = 3,

    AAX_eHighlightColor_Num
};

enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input = 0,
    AAX_eMeterType_Output = 1,
    AAX_eMeterType_CLGain = 2,
    AAX_eMeterType_EGGain = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other = 5
};

enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_Default = 0,
    AAX_eMeterOrientation_BottomLeft = 0,
    AAX_eMeterOrientation_TopRight = 1,
    AAX_eMeterOrientation_Center = 2
};

/** The curves a plug-in may draw for a control surface. */
enum AAX_ECurveType : AAX_CTypeID
{
    AAX_eCurveType_None = 0,
    AAX_eCurveType_EQ = AAX_MakeTypeID ('A', 'X', 'e', 'q'),
    AAX_eCurveType_Dynamics = AAX_MakeTypeID ('A', 'X', 'd', 'y'),
    AAX_eCurveType_Reduction = AAX_MakeTypeID ('A', 'X', 'g', 'r')
};

/** Texts the host may ask a view for. */
enum AAX_EPlugInStrings : int32_t
{
    AAX_ePlugInStrings_Analysis = 0,
    AAX_ePlugInStrings_MonoMode = 1,
    AAX_ePlugInStrings_Progress = 2
};

/** The state of an offline pass, carried by AAX_eNotificationEvent_ASProcessingState. */
enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_StopPass = 0,
    AAX_eProcessingState_StartPass = 1,
    AAX_eProcessingState_BeginPassGroup = 2,
    AAX_eProcessingState_EndPassGroup = 3
};

//==============================================================================
/** Time-code frame rates as the transport reports them. */
enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0,
    AAX_eFrameRate_24Frame = 1,
    AAX_eFrameRate_25Frame = 2,
    AAX_eFrameRate_2997NonDrop = 3,
    AAX_eFrameRate_2997DropFrame = 4,
    AAX_eFrameRate_30NonDrop = 5,
    AAX_eFrameRate_30DropFrame = 6,
    AAX_eFrameRate_23976 = 7,
    AAX_eFrameRate_47952 = 8,
    AAX_eFrameRate_48Frame = 9,
    AAX_eFrameRate_50Frame = 10,
    AAX_eFrameRate_5994NonDrop = 11,
    AAX_eFrameRate_5994DropFrame = 12,
    AAX_eFrameRate_60NonDrop = 13,
    AAX_eFrameRate_60DropFrame = 14,
    AAX_eFrameRate_100Frame = 15,
    AAX_eFrameRate_11988NonDrop = 16,
    AAX_eFrameRate_11988DropFrame = 17,
    AAX_eFrameRate_120NonDrop = 18,
    AAX_eFrameRate_120DropFrame = 19
};

/** Film rates of the feet-and-frames position. */
enum AAX_EFeetFramesRate : int32_t
{
    AAX_eFeetFramesRate_23976 = 0,
    AAX_eFeetFramesRate_24 = 1,
    AAX_eFeetFramesRate_25 = 2
};

//==============================================================================
/** What GetPtr of a view container points at. */
enum AAX_EViewContainer_Type : int32_t
{
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_NSView = 1,
    AAX_eViewContainer_Type_UIView = 2,
    AAX_eViewContainer_Type_HWND = 3
};

/** Modifier-key bits that a view container reports. */
enum AAX_EModifiers : uint32_t
{
    AAX_eModifiers_None = 0,
    AAX_eModifiers_Shift = 1u << 0,
    AAX_eModifiers_Control = 1u << 1,
    AAX_eModifiers_Option = 1u << 2,
    AAX_eModifiers_Command = 1u << 3,
    AAX_eModifiers_SecondaryButton = 1u << 4,

    AAX_eModifiers_Alt = AAX_eModifiers_Option
};

//==============================================================================
/** Priorities of the messages traced to the host, most urgent first. */
enum AAX_ETracePriorityHost : int32_t
{
    AAX_eTracePriorityHost_None = 0,
    AAX_eTracePriorityHost_Critical = 0x10000000,
    AAX_eTracePriorityHost_High = 0x08000000,
    AAX_eTracePriorityHost_Normal = 0x04000000,
    AAX_eTracePriorityHost_Low = 0x02000000,
    AAX_eTracePriorityHost_Lowest = 0x01000000
};

/** Flags of an assertion report. */
enum AAX_EAssertFlags : int32_t
{
    AAX_eAssertFlags_Default = 0,
    AAX_eAssertFlags_Log = 1 << 0,
    AAX_eAssertFlags_Dialog = 1 << 1
};

//==============================================================================
/** Notification types, as four-character codes. */
enum AAX_ENotificationEvent : AAX_CTypeID
{
    /** A parameter's name changed; the data is its identifier with the NUL. */
    AAX_eNotificationEvent_ParameterNameChanged = AAX_MakeTypeID ('A', 'X', 'p', 'n'),
    /** An offline preview started (the data: an int32 that is not 0) or stopped (0). */
    AAX_eNotificationEvent_ASPreviewState = AAX_MakeTypeID ('A', 'S', 'P', 'v'),
    /** The data: an AAX_EProcessingState. */
    AAX_eNotificationEvent_ASProcessingState = AAX_MakeTypeID ('A', 'S', 'P', 's'),
    AAX_eNotificationEvent_EnteringOfflineMode = AAX_MakeTypeID ('A', 'X', 'e', 'o'),
    AAX_eNotificationEvent_ExitingOfflineMode = AAX_MakeTypeID ('A', 'X', 'x', 'o'),
    /** The data: an AAX_IString with the track's new name. */
    AAX_eNotificationEvent_TrackNameChanged = AAX_MakeTypeID ('A', 'X', 't', 'n'),
    AAX_eNotificationEvent_SideChainBeingConnected = AAX_MakeTypeID ('A', 'X', 's', 'c'),
    AAX_eNotificationEvent_SideChainBeingDisconnected = AAX_MakeTypeID ('A', 'X', 's', 'd')
};

/** The encoding of a file path handed to the host. */
enum AAX_ETextEncoding : int32_t
{
    AAX_eTextEncoding_Undefined = -1,
    AAX_eTextEncoding_UTF8 = 0
};
