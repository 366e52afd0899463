#pragma once

/* The feature levels of these interfaces. The framework's wrapper compiles its optional parts
   against them: exceptions and assertion reports are here, the transport-state notification is not.
*/
#define AAX_SDK_2p3p0_REVISION 20300000
#define AAX_SDK_2p3p1_REVISION 20301000
#define AAX_SDK_CURRENT_REVISION AAX_SDK_2p3p1_REVISION

/** The version that the module reports to the host through ACFGetSDKVersion. */
#define AAX_SDK_VERSION 0x0000020901345D68ULL
