// Schema value types: dateTime, anyURI, base64Binary and duration, each
// round-tripped and fed malformed text.
#include "engine_test_support.h"

#include <gtest/gtest.h>

namespace
{

class DataTypes : public ::testing::Test
{
protected:
    std::string Take(axis2_char_t* text)
    {
        std::string result = text ? text : "(null)";
        AXIS2_FREE(env->allocator, text);
        return result;
    }
    EnvHolder holder;
    axutil_env_t* env = holder.env;
};

TEST_F(DataTypes, DateTimeRoundTripsAndNormalisesToUtc)
{
    axutil_date_time_t* value = axutil_date_time_create(env);
    ASSERT_EQ(AXIS2_SUCCESS, axutil_date_time_deserialize_date_time(value, env, "2024-02-29T23:59:58Z"));
    EXPECT_EQ("2024-02-29T23:59:58.000Z", Take(axutil_date_time_serialize_date_time(value, env)));
    ASSERT_EQ(AXIS2_SUCCESS, axutil_date_time_deserialize_date_time(value, env, "2023-12-31T23:30:00.1234Z"));
    EXPECT_EQ("2023-12-31T23:30:00.123Z", Take(axutil_date_time_serialize_date_time(value, env)));
    EXPECT_EQ(123, axutil_date_time_get_msec(value, env));
    ASSERT_EQ(AXIS2_SUCCESS, axutil_date_time_deserialize_date_time(value, env, "2023-12-31T23:30:00-01:00"));
    EXPECT_EQ("2024-01-01T00:30:00.000Z", Take(axutil_date_time_serialize_date_time(value, env)));
    EXPECT_EQ(2024, axutil_date_time_get_year(value, env));
    ASSERT_EQ(AXIS2_SUCCESS, axutil_date_time_deserialize_date(value, env, "1999-01-02"));
    EXPECT_EQ("1999-01-02", Take(axutil_date_time_serialize_date(value, env)));
    axutil_date_time_free(value, env);
}

TEST_F(DataTypes, DateTimeRejectsGarbageAndKeepsValue)
{
    axutil_date_time_t* value = axutil_date_time_create(env);
    axutil_date_time_deserialize_date_time(value, env, "2020-05-06T07:08:09Z");
    const char* bad[] = {"",
                         "garbage",
                         "2020-05-06",
                         "2020-05-06T07:08",
                         "2020-13-01T00:00:00Z",
                         "2023-02-29T00:00:00Z",
                         "2020-05-06T24:00:00Z",
                         "2020-05-06T07:08:09Zjunk",
                         "2020-05-06T07:08:09.Z",
                         "20-05-06T07:08:09Z",
                         "2020-05-06 07:08:09Z"};
    for (const char* text : bad)
    {
        EXPECT_EQ(AXIS2_FAILURE, axutil_date_time_deserialize_date_time(value, env, text)) << text;
        EXPECT_EQ(AXIS2_ERROR_INVALID_BASE_TYPE, holder.Number());
    }
    EXPECT_EQ("2020-05-06T07:08:09.000Z", Take(axutil_date_time_serialize_date_time(value, env)));
    axutil_date_time_free(value, env);
}

TEST_F(DataTypes, UriParsesComponentsAndHidesUserInfoOnRequest)
{
    axutil_uri_t* uri = axutil_uri_parse_string(env, "https://user:secret@host.example:8443/a/b?q=1&r=%20#frag");
    ASSERT_NE(nullptr, uri);
    EXPECT_STREQ("https", axutil_uri_get_protocol(uri, env));
    EXPECT_STREQ("host.example", axutil_uri_get_host(uri, env));
    EXPECT_EQ(8443, axutil_uri_get_port(uri, env));
    EXPECT_STREQ("/a/b", axutil_uri_get_path(uri, env));
    EXPECT_STREQ("q=1&r=%20", axutil_uri_get_query(uri, env));
    EXPECT_EQ("https://host.example:8443/a/b?q=1&r=%20#frag",
              Take(axutil_uri_to_string(uri, env, AXIS2_URI_UNP_OMITUSERINFO)));
    EXPECT_EQ("https://user:XXXXXXXX@host.example:8443/a/b?q=1&r=%20#frag", Take(axutil_uri_to_string(uri, env, 0)));
    axutil_uri_t* clone = axutil_uri_clone(uri, env);
    axutil_uri_free(uri, env);
    EXPECT_EQ("https://user:secret@host.example:8443/a/b?q=1&r=%20#frag",
              Take(axutil_uri_to_string(clone, env, AXIS2_URI_UNP_REVEALPASSWORD)));
    axutil_uri_free(clone, env);

    const char* good[] = {"http://[::1]:80/x", "urn:isbn:0451450523", "relative/path?x", "", "mailto:a@b"};
    for (const char* text : good)
    {
        axutil_uri_t* parsed = axutil_uri_parse_string(env, text);
        ASSERT_NE(nullptr, parsed) << text;
        EXPECT_EQ(text, Take(axutil_uri_to_string(parsed, env, 0)));
        axutil_uri_free(parsed, env);
    }
    EXPECT_EQ(80, [&] {
        axutil_uri_t* plain = axutil_uri_parse_string(env, "http://h/");
        int port = axutil_uri_get_port(plain, env);
        axutil_uri_free(plain, env);
        return port;
    }());
}

TEST_F(DataTypes, UriRejectsText)
{
    const char* bad[] = {"has space",  "http://h:99999/", "http://h:8x/", "bad%zzescape",  "a<b>",
                         "1http://h/", "http://[::1/",    "x#a#b",        "http://h/\"q\""};
    for (const char* text : bad)
    {
        EXPECT_EQ(nullptr, axutil_uri_parse_string(env, text)) << text;
        EXPECT_EQ(AXIS2_ERROR_INVALID_URL_FORMAT, holder.Number()) << text;
    }
}

TEST_F(DataTypes, Base64BinaryRoundTripsAndRejectsBadInput)
{
    const unsigned char bytes[] = {0x00, 0xff, 0x10, 'a', 'b'};
    axutil_base64_binary_t* binary = axutil_base64_binary_create_with_plain_binary(env, bytes, 5);
    EXPECT_EQ("AP8QYWI=", Take(axutil_base64_binary_get_encoded_binary(binary, env)));
    ASSERT_EQ(AXIS2_SUCCESS, axutil_base64_binary_set_encoded_binary(binary, env, "aGVs\nbG8="));
    int length = 0;
    unsigned char* plain = axutil_base64_binary_get_plain_binary(binary, env, &length);
    EXPECT_EQ("hello", std::string(reinterpret_cast<char*>(plain), length));
    EXPECT_EQ(5, axutil_base64_binary_get_decoded_binary_len(binary, env));
    for (const char* text : {"aGVsbG8", "a=VsbG8=", "aGVs*G8=", "aGVsbG8=aGVs", "===="})
    {
        EXPECT_EQ(AXIS2_FAILURE, axutil_base64_binary_set_encoded_binary(binary, env, text)) << text;
        EXPECT_EQ(AXIS2_ERROR_INVALID_BASE_TYPE, holder.Number());
    }
    EXPECT_EQ(5, axutil_base64_binary_get_decoded_binary_len(binary, env));
    ASSERT_EQ(AXIS2_SUCCESS, axutil_base64_binary_set_encoded_binary(binary, env, ""));
    EXPECT_EQ("", Take(axutil_base64_binary_get_encoded_binary(binary, env)));
    axutil_base64_binary_free(binary, env);
    EXPECT_EQ(nullptr, axutil_base64_binary_create_with_encoded_binary(env, "abc"));
}

TEST_F(DataTypes, DurationRoundTrips)
{
    struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"P1Y2M3DT4H5M6.7S", "P1Y2M3DT4H5M6.7S"},
                 {"-P3D", "-P3D"},
                 {"PT0S", "PT0S"},
                 {"PT36H", "PT36H"},
                 {"P0Y", "PT0S"},
                 {"PT1.25S", "PT1.25S"},
                 {"-PT5M", "-PT5M"}};
    for (const auto& c : cases)
    {
        axutil_duration_t* duration = axutil_duration_create_from_string(env, c.in);
        ASSERT_NE(nullptr, duration) << c.in;
        EXPECT_EQ(c.out, Take(axutil_duration_serialize_duration(duration, env)));
        EXPECT_EQ(AXIS2_SUCCESS, axutil_duration_free(duration, env));
    }
    axutil_duration_t* duration = axutil_duration_create_from_string(env, "-P1Y2M3DT4H5M6.7S");
    EXPECT_TRUE(axutil_duration_get_is_negative(duration, env));
    EXPECT_EQ(2, axutil_duration_get_months(duration, env));
    EXPECT_EQ(5, axutil_duration_get_mins(duration, env));
    EXPECT_DOUBLE_EQ(6.7, axutil_duration_get_seconds(duration, env));
    axutil_duration_free(duration, env);
}

TEST_F(DataTypes, DurationRejectsMalformedText)
{
    axutil_duration_t* duration = axutil_duration_create(env);
    ASSERT_EQ(AXIS2_SUCCESS, axutil_duration_deserialize_duration(duration, env, "P2D"));
    const char* bad[] = {"",       "P",    "PT",    "1D",    "P1S",  "P1DT",   "P1M1Y", "P1D1D",
                         "PT1.5H", "P-1D", "P1.5Y", "--P1D", "P1DX", "PT1H1H", "P 1D"};
    for (const char* text : bad)
    {
        EXPECT_EQ(AXIS2_FAILURE, axutil_duration_deserialize_duration(duration, env, text)) << text;
        EXPECT_EQ(nullptr, axutil_duration_create_from_string(env, text)) << text;
    }
    EXPECT_EQ("P2D", Take(axutil_duration_serialize_duration(duration, env)));
    axutil_duration_free(duration, env);
}

} // namespace
