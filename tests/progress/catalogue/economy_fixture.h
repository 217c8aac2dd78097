#pragma once

#include "engine/core/runtime.h"
#include "progress/catalogue/db.h"
#include "progress/profile/profile_fixture.h"

// A private profile, an empty runtime and the shipped catalogue, loaded into a DB of the test's own.
class EconomyTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Engine::Runtime::Reset();
        ASSERT_TRUE(db.LoadCatalogue());
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        ProfileTest::TearDown();
    }

    DB db;
};
