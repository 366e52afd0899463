/*
 * Tests the component identifiers and the ACFPtr reference holder against mock host objects that
 * count their references. The identifier tests parse a textual UID, compare identifiers byte by
 * byte, and check that every host interface version has a distinct identifier. The ACFPtr tests
 * check that query, move, retain and a failed create each leave the reference count as expected.
 */
#include "MockHost.h"

#include <ACFPtr.h>

#include <gtest/gtest.h>

using namespace aaxmock;

namespace
{
TEST (AcfUID, TextFormFillsTheFieldsInOrder)
{
    // The UID is built at compile time. The first hex group fills Data1, the next two fill Data2
    // and Data3, and the last two groups fill the eight Data4 bytes in order.
    constexpr auto uid = makeAcfUID ("{9D5E3E3D-52DC-5EFB-2018-DE1DE2E63F4E}");

    EXPECT_EQ (uid.Data1, 0x9D5E3E3Du);
    EXPECT_EQ (uid.Data2, 0x52DCu);
    EXPECT_EQ (uid.Data3, 0x5EFBu);

    const uint8_t data4[] = { 0x20, 0x18, 0xDE, 0x1D, 0xE2, 0xE6, 0x3F, 0x4E };

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (uid.Data4[i], data4[i]) << i;

    EXPECT_EQ (IID_IACFUnknown.Data4[0], 0xC0);
    EXPECT_EQ (IID_IACFUnknown.Data4[7], 0x46);
}

TEST (AcfUID, EqualOnlyWhenAllSixteenBytesAre)
{
    auto other = IID_IAAXControllerV1;
    EXPECT_TRUE (other == IID_IAAXControllerV1);

    // Flipping a single bit in the last byte is enough to make the identifiers differ.
    other.Data4[7] ^= 1;
    EXPECT_TRUE (other != IID_IAAXControllerV1);

    other = IID_IAAXControllerV1;
    other.Data3 ^= 1;
    EXPECT_FALSE (other == IID_IAAXControllerV1);
}

TEST (AcfUID, EveryHostInterfaceVersionHasItsOwnIdentifier)
{
    const acfIID ids[] = { IID_IAAXControllerV1,
                           IID_IAAXControllerV2,
                           IID_IAAXControllerV3,
                           IID_IAAXControllerV4,
                           IID_IAAXControllerV5,
                           IID_IAAXControllerV6,
                           IID_IAAXControllerV7,
                           IID_IAAXTransportV1,
                           IID_IAAXTransportV2,
                           IID_IAAXTransportV3,
                           IID_IAAXTransportV4,
                           IID_IAAXTransportV5,
                           IID_IAAXTransportControl,
                           IID_IAAXViewContainerV1,
                           IID_IAAXViewContainerV2,
                           IID_IAAXViewContainerV3,
                           IID_IAAXPageTableV1,
                           IID_IAAXPageTableV2,
                           IID_IAAXAutomationDelegateV1,
                           IID_IAAXPrivateDataAccessV1,
                           IID_IAAXHostProcessorDelegateV1,
                           IID_IAAXHostProcessorDelegateV2,
                           IID_IAAXHostProcessorDelegateV3,
                           IID_IAAXHostServicesV1,
                           IID_IAAXHostServicesV2,
                           IID_IAAXHostServicesV3,
                           IID_IACFComponentFactory,
                           IID_IACFUnknown };

    // Every pair is compared once; 28 identifiers give 28 × 27 / 2 = 378 comparisons.
    for (size_t i = 0; i < std::size (ids); ++i)
        for (size_t j = i + 1; j < std::size (ids); ++j)
            EXPECT_NE (ids[i], ids[j]) << i << " " << j;
}

//==============================================================================
TEST (ACFPtr, QueryHoldsOneReferenceAndGivesItBack)
{
    MockPageTable table ({ 1 });

    {
        // Each successful query holds one reference on the table.
        auto v1 = ACFPtr<AAX_IACFPageTable>::query (&table, IID_IAAXPageTableV1);
        auto v2 = ACFPtr<AAX_IACFPageTable_V2>::query (&table, IID_IAAXPageTableV2);

        EXPECT_TRUE (v1);
        EXPECT_FALSE (v2);
        // Only the V1 query succeeded, so only one reference is held.
        EXPECT_EQ (table.object.references, 1);

        // Moving transfers the reference without adding one, and leaves the source empty.
        auto moved = std::move (v1);
        EXPECT_FALSE (v1);
        EXPECT_EQ (table.object.references, 1);

        // retain adds a reference to a pointer that is already held, so two holders now share the
        // table.
        auto shared = ACFPtr<AAX_IACFPageTable>::retain (moved.get());
        EXPECT_EQ (table.object.references, 2);
    }

    // Once every holder has gone out of scope, all references have been released.
    EXPECT_EQ (table.object.references, 0);
    // Querying a null object gives an empty holder rather than crashing.
    EXPECT_FALSE (ACFPtr<AAX_IACFPageTable>::query (nullptr, IID_IAAXPageTableV1));
}

TEST (ACFPtr, FailedCreationGivesBackWhatTheHostHandedOut)
{
    MockController host ({ MockController::factory });
    host.failCreation = true;

    // With creation set to fail, nothing must stay held, including anything the host handed out
    // along the way.
    const auto table = ACFPtr<IACFUnknown>::create (&host, CLSID_AAXPageTable, IID_IAAXPageTableV2);

    EXPECT_FALSE (table);
    EXPECT_EQ (host.pageTable.object.references, 0);
}
} // namespace
