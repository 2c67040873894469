#include "net/CConfig.h"

#include <gtest/gtest.h>

namespace ballpark {
namespace {

TEST(CConfigTest, ReadsAConfigurationLine) {
    CConfig literal;
    EXPECT_TRUE(literal.LoadConfig("0, 10.1.2.3 ,18102"));
    EXPECT_EQ(literal.m_eIPType, IP_TYPE::eIT_ADRESS);
    EXPECT_EQ(literal.IP_ADDRESS(), "10.1.2.3");
    EXPECT_EQ(literal.PORT(), 18102);

    CConfig named;
    EXPECT_TRUE(named.LoadConfig("1,localhost,29102"));
    EXPECT_EQ(named.m_eIPType, IP_TYPE::eIT_DOMAIN);
    EXPECT_TRUE(named.IP_ADDRESS() == "127.0.0.1" || named.IP_ADDRESS() == "::1") << named.IP_ADDRESS();

    CConfig v6;
    EXPECT_TRUE(v6.LoadConfig("1,::1,29102"));
    EXPECT_EQ(v6.IP_ADDRESS(), "::1") << "a host with only IPv6 addresses gives the first of them";

    CConfig unknown;
    EXPECT_TRUE(unknown.LoadConfig("1,no-such-host.invalid,29102"));
    EXPECT_EQ(unknown.IP_ADDRESS(), "") << "an unresolvable name leaves the address empty";
}

TEST(CConfigTest, AMalformedLineIsRefusedAndLeavesTheEntryEmpty) {
    for (const char* line : {"", "0,10.1.2.3", "x,10.1.2.3,18102", "0,10.1.2.3,port", "2,10.1.2.3,18102",
                             "0,10.1.2.3,70000", "0,,18102", "0,10.1.2.3,0"}) {
        CConfig config;
        EXPECT_FALSE(config.LoadConfig(line)) << line;
        EXPECT_EQ(config.m_eIPType, IP_TYPE::eIT_NONE) << line;
        EXPECT_EQ(config.IP_ADDRESS(), "") << line;
    }
    CConfig missing;
    EXPECT_FALSE(missing.LoadFromFile("SConnectInfo")) << "no data reader, no resource";
}

}  // namespace
}  // namespace ballpark
