/*
 * Defines the identifiers that the plug-in and the host use to ask each other for objects and
 * interfaces; makeAcfUID builds each one at compile time from its published text. Because the
 * constants are inline constexpr, each has one definition shared by every file that includes this
 * header. CLSID constants name objects to create and IID constants name interfaces to query for,
 * while the two AAXATTR constants and AAX_Feature_UID values are plain acfUID values.
 */
#pragma once

#include "acfUID.h"

/** A feature that the plug-in asks the host about. */
using AAX_Feature_UID = acfUID;

/* Identifiers of the host objects and plug-in components, each in the text form it is published
   in. Every version of a host interface has its own identifier; a host may answer some and not
   others.
*/

//==============================================================================
// Component object model
inline constexpr acfIID IID_IACFUnknown = makeAcfUID ("{00000000-0000-0000-C000-000000000046}");
// The factory interfaces of the component object model.
inline constexpr acfIID IID_IACFClassFactory = makeAcfUID ("{80996EEE-7FCF-11D6-ACA8-00306542A024}");
inline constexpr acfIID IID_IACFComponentFactory = makeAcfUID ("{382B6A96-7FD0-11D6-BCFE-00306542A024}");

//==============================================================================
// Plug-in components the host creates and queries
inline constexpr acfIID IID_IAAXEffectParametersV1 = makeAcfUID ("{964E333D-334C-533F-C2C7-3834C3C23E3E}");
// Each version has its own identifier, and a host may query any one of them, so an object must
// answer every version whose interface it implements; AAX_IEffectParameters builds on the V4
// interface.
inline constexpr acfIID IID_IAAXEffectParametersV2 = makeAcfUID ("{F1F47D06-308F-4CC5-9C7C-50A83F8AB813}");
inline constexpr acfIID IID_IAAXEffectParametersV3 = makeAcfUID ("{D2540E9D-9163-42BB-A6FD-81E10EA32498}");
inline constexpr acfIID IID_IAAXEffectParametersV4 = makeAcfUID ("{2E485536-31A3-4697-9C16-E59BF6B28A41}");
// AAX_IEffectGUI builds on AAX_IACFEffectGUI_V2, which corresponds to the second of these two
// identifiers.
inline constexpr acfIID IID_IAAXEffectGUIV1 = makeAcfUID ("{964E323D-424C-5E1A-2227-282423222E1E}");
inline constexpr acfIID IID_IAAXEffectGUIV2 = makeAcfUID ("{A0A8FB30-7E5D-4B4A-AA00-BC334A420DBB}");
// Host-processor components, which are paired with the host-processor delegate identifiers at the
// end of this header.
inline constexpr acfIID IID_IAAXHostProcessorV1 = makeAcfUID ("{964E3F3D-434C-5E3A-A2E7-E8F4F3D22E2E}");
inline constexpr acfIID IID_IAAXHostProcessorV2 = makeAcfUID ("{457546C0-F6BC-4AF9-BFF7-EBDDC05E56DE}");
inline constexpr acfIID IID_IAAXEffectDirectDataV1 = makeAcfUID ("{964E80AB-434C-5E22-A2E7-E8F4F3D22E2F}");
inline constexpr acfIID IID_IAAXEffectDirectDataV2 = makeAcfUID ("{156EA622-BD2E-11E9-9CB5-2A2AE2DBCCE4}");

//==============================================================================
// Description-time host objects
inline constexpr acfCLSID CLSID_AAXCollection = makeAcfUID ("{89882C2D-77BC-42EF-707B-7981B7BD0CCA}");
// The collection's class and interface; AAXRegisterPlugin describes the effects into a collection
// made from the host unknown.
inline constexpr acfIID IID_IAAXCollectionV1 = makeAcfUID ("{96D42C2D-EBBC-41DF-B1AB-9991A2EE0CCA}");

// The effect descriptors, component descriptors and property maps each pair one class identifier
// with one identifier per interface version.
inline constexpr acfCLSID CLSID_AAXEffectDescriptor = makeAcfUID ("{89872C2D-75BC-423F-401B-F9A1BAAD0CCA}");
inline constexpr acfIID IID_IAAXEffectDescriptorV1 = makeAcfUID ("{96D42C2D-EBBC-41EF-D1CB-499442E40FDA}");
inline constexpr acfIID IID_IAAXEffectDescriptorV2 = makeAcfUID ("{41ECCC52-416B-4072-84BD-40B05210A74C}");

inline constexpr acfCLSID CLSID_AAXComponentDescriptor = makeAcfUID ("{94872C3D-95BC-413D-D0DB-D9B12AAD0CCA}");
inline constexpr acfIID IID_IAAXComponentDescriptorV1 = makeAcfUID ("{96E42C2D-E2BC-51EF-61C7-48994AEB0CDA}");
inline constexpr acfIID IID_IAAXComponentDescriptorV2 = makeAcfUID ("{1895259E-AAA9-4F0F-A985-149837B76F89}");
inline constexpr acfIID IID_IAAXComponentDescriptorV3 = makeAcfUID ("{979CFCD4-2BCB-43AE-9CD0-2D0ECD2ADCD5}");

inline constexpr acfCLSID CLSID_AAXPropertyMap = makeAcfUID ("{A587AD3D-D53C-4ADC-D0DD-D9D12DDDDCDA}");
inline constexpr acfIID IID_IAAXPropertyMapV1 = makeAcfUID ("{96EE2C2D-EECC-5EFF-E2D7-E849E3E2EEEE}");
// These correspond to AAX_IACFPropertyMap_V2 and _V3, which add ID-array and pointer properties.
inline constexpr acfIID IID_IAAXPropertyMapV2 = makeAcfUID ("{7177DF80-7C9C-11E2-B92A-0800200C9A66}");
inline constexpr acfIID IID_IAAXPropertyMapV3 = makeAcfUID ("{6D4AB208-D34B-4368-B4F1-58BC243F45C9}");

// The description host and the feature-info identifiers correspond to AAX_IDescriptionHost and
// AAX_IFeatureInfo, which answer feature questions while the effects are described.
inline constexpr acfIID IID_IAAXDescriptionHost = makeAcfUID ("{E5BC71DF-4C1F-4CC4-814A-5A7DD0E70EF5}");
inline constexpr acfIID IID_IAAXHostDefinition = makeAcfUID ("{E51741F1-7FCF-11D6-AAC3-00306542A024}");
inline constexpr acfIID IID_IAAXFeatureInfo = makeAcfUID ("{24545609-A7C4-44D4-ABB8-CF13EA9D0BDF}");
inline constexpr acfIID IID_IAAXPluginDefinition = makeAcfUID ("{00EEF015-7FD0-11D6-8485-00306542A024}");

// These two are not interface identifiers: one is a host-version attribute key, and the other is a
// feature of the AAX_Feature_UID type that AcquireFeatureProperties takes.
inline constexpr acfUID AAXATTR_HostVersion = makeAcfUID ("{950CF999-37AA-49DE-8DCC-BE7FA73E6AEE}");
inline constexpr acfUID AAXATTR_ClientFeature_StemFormat = makeAcfUID ("{729DD3E6-D3DC-484C-9169-F064A012601D}");

//==============================================================================
// Host services (traces and assertion reports)
inline constexpr acfCLSID CLSID_AAXHostServices = makeAcfUID ("{88882C2D-EBBC-42EF-C0AB-8981B0BD0CCA}");
// Three versions of the interface behind CLSID_AAXHostServices.
inline constexpr acfIID IID_IAAXHostServicesV1 = makeAcfUID ("{96D42C2D-EBBC-41EF-B0AB-9991A0ED0CCA}");
inline constexpr acfIID IID_IAAXHostServicesV2 = makeAcfUID ("{A207EE9E-B442-11E4-A71E-12E3F512A338}");
inline constexpr acfIID IID_IAAXHostServicesV3 = makeAcfUID ("{12BEA399-9A4F-4353-8098-3916FA71898D}");

//==============================================================================
// Run-time host objects of an effect instance
inline constexpr acfIID IID_IAAXControllerV1 = makeAcfUID ("{9D5E3E3D-52DC-5EFB-2018-DE1DE2E63F4E}");
// Seven versions of the host controller interface; the plug-in's own AAX_IController is a plain
// interface with no identifier.
inline constexpr acfIID IID_IAAXControllerV2 = makeAcfUID ("{4C59AA0E-D7C0-4205-8B6C-32468D42D202}");
inline constexpr acfIID IID_IAAXControllerV3 = makeAcfUID ("{DD6F168C-DA86-44F8-B864-D6CD221926E7}");
inline constexpr acfIID IID_IAAXControllerV4 = makeAcfUID ("{F19C815C-D885-4677-9E1F-0837C7A69EB3}");
inline constexpr acfIID IID_IAAXControllerV5 = makeAcfUID ("{FF310DBF-04E8-45B1-B36A-B8F4D9B8D482}");
inline constexpr acfIID IID_IAAXControllerV6 = makeAcfUID ("{2E9D35FB-BACC-4B2C-B5D7-C6E851F569BD}");
inline constexpr acfIID IID_IAAXControllerV7 = makeAcfUID ("{06C6B83E-9D87-4938-8A38-F8E45B10A24A}");

// One identifier per AAX_IACFTransport version, V1 to V5 in derivation order; the control
// interface has a single identifier because it has only one version.
inline constexpr acfIID IID_IAAXTransportV1 = makeAcfUID ("{5CEE4EF4-6337-4359-B63B-FE58DC36543A}");
inline constexpr acfIID IID_IAAXTransportV2 = makeAcfUID ("{203CBD9F-982C-4FE6-A827-07480257AEC3}");
inline constexpr acfIID IID_IAAXTransportV3 = makeAcfUID ("{AF79E815-ECFE-1FB4-8A2E-24AB0EC08EF0}");
inline constexpr acfIID IID_IAAXTransportV4 = makeAcfUID ("{CAD3748B-5F34-4A1D-B59E-126ECFB01177}");
inline constexpr acfIID IID_IAAXTransportV5 = makeAcfUID ("{E8B5E908-F8F6-44BA-AC92-1D8EE1D44B58}");
inline constexpr acfIID IID_IAAXTransportControl = makeAcfUID ("{CE6DDB20-1B7C-4559-9EE8-D7698645A143}");

// These correspond to AAX_IACFViewContainer and its V2 and V3 extensions.
inline constexpr acfIID IID_IAAXViewContainerV1 = makeAcfUID ("{22DA0BBC-D550-4D5E-8CC6-734483B8837F}");
inline constexpr acfIID IID_IAAXViewContainerV2 = makeAcfUID ("{9143A0BE-7A79-4D02-AE25-AADBA76A50B2}");
inline constexpr acfIID IID_IAAXViewContainerV3 = makeAcfUID ("{07CDA0FD-BE98-4DD7-92E0-023757DF2E01}");

inline constexpr acfCLSID CLSID_AAXPageTable = makeAcfUID ("{DBC22879-A24E-4AC6-9721-938B72D8E81B}");
// Two interface versions for the page-table class above.
inline constexpr acfIID IID_IAAXPageTableV1 = makeAcfUID ("{33C9E5BE-1CE3-4085-91A7-09D6F8EE4B64}");
inline constexpr acfIID IID_IAAXPageTableV2 = makeAcfUID ("{D0F25D1B-9C5B-4D2E-8F1F-45BC934732F7}");

// Single versions only, which correspond to the automation delegate and to
// AAX_IACFPrivateDataAccess.
inline constexpr acfIID IID_IAAXAutomationDelegateV1 = makeAcfUID ("{9D5E3D3D-42DC-5EFA-2217-EEE2E8E53E2E}");
inline constexpr acfIID IID_IAAXPrivateDataAccessV1 = makeAcfUID ("{9D5E6E3F-52DE-5EFD-2218-DF1FE3E83F4C}");

// Three versions of the host-processor delegate interface, whose plug-in view is
// AAX_IHostProcessorDelegate.
inline constexpr acfIID IID_IAAXHostProcessorDelegateV1 = makeAcfUID ("{9D4E3D3D-43DC-5EDA-8227-E2F2F8D56E8E}");
inline constexpr acfIID IID_IAAXHostProcessorDelegateV2 = makeAcfUID ("{FB6DE2C9-29D0-4683-B348-C778F4CD625B}");
inline constexpr acfIID IID_IAAXHostProcessorDelegateV3 = makeAcfUID ("{5DFEF2B3-7027-46B5-AE3A-2794C6E0A8A0}");
