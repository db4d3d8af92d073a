// The further bindings of ProxyAgentService: each kind written out, read back through the
// engine's parser, and the failure texts of the reading side.
#include "AXIS/adb_ArrayOfstring.h"
#include "AXIS/adb_ArrayOfstringE3.h"
#include "AXIS/adb_GetHostStatus.h"
#include "AXIS/adb_GetHostStatusResponse.h"
#include "AXIS/adb_GetHostsManagedByAgent.h"
#include "AXIS/adb_GetHostsManagedByAgentResponse.h"
#include "AXIS/adb_QName.h"
#include "AXIS/adb_SendCustomResponse.h"
#include "AXIS/adb_SendCustomResponseResponse.h"
#include "AXIS/adb_SendHostUpdate.h"
#include "AXIS/adb_SendHostUpdateResponse.h"
#include "AXIS/adb_SendPingResponse.h"
#include "AXIS/adb_SendPingResponseResponse.h"
#include "AXIS/adb__charE0.h"
#include "AXIS/adb__double.h"
#include "AXIS/adb__float.h"
#include "AXIS/adb__short.h"
#include "AXIS/adb_anyType.h"
#include "AXIS/adb_anyURI.h"
#include "AXIS/adb_base64Binary.h"
#include "AXIS/adb_boolean.h"
#include "AXIS/adb_byte.h"
#include "AXIS/adb_dateTime.h"
#include "AXIS/adb_decimal.h"
#include "AXIS/adb_durationE2.h"
#include "AXIS/adb_guidE1.h"
#include "AXIS/adb_int.h"
#include "AXIS/adb_long.h"
#include "AXIS/adb_string.h"
#include "AXIS/adb_unsignedByte.h"
#include "AXIS/adb_unsignedInt.h"
#include "AXIS/adb_unsignedLong.h"
#include "AXIS/adb_unsignedShort.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
const std::string svc = "http://orvex.example/Ostrel";
const std::string ser = "http://schemas.microsoft.com/2003/10/Serialization/";
const std::string arr = ser + "Arrays";
const std::string xsi = "http://www.w3.org/2001/XMLSchema-instance";

// The operations every binding has, for one binding type.
template <typename T>
struct Api
{
    T* (*create)(const axutil_env_t*);
    axis2_status_t (*free)(T*, const axutil_env_t*);
    axiom_node_t* (*serialize)(T*, const axutil_env_t*, axiom_node_t*, axiom_element_t*, int, axutil_hash_t*, int*);
    axis2_status_t (*deserialize)(T*, const axutil_env_t*, axiom_node_t**, axis2_bool_t*, axis2_bool_t);
};
#define API(B) \
    Api<adb_##B##_t> \
    { \
        adb_##B##_create, adb_##B##_free, adb_##B##_serialize, adb_##B##_deserialize \
    }

class AllBindings : public ::testing::Test
{
protected:
    AllBindings()
        : env(axutil_env_create_all((dir / "axis.log").c_str(), AXIS2_LOG_LEVEL_TRACE))
    {
    }

    ~AllBindings() override
    {
        for (axiom_node_t* node : trees)
            axiom_node_free_tree(node, env);
        axutil_env_free(env);
    }

    /// The XML text of the record; the serialized tree is freed.
    template <typename T>
    std::string Xml(Api<T> api, T* record)
    {
        axiom_node_t* node = api.serialize(record, env, NULL, NULL, AXIS2_TRUE, NULL, NULL);
        axis2_char_t* text = node ? axiom_node_to_string(node, env) : NULL;
        std::string result = text ? text : "";
        AXIS2_FREE(env->allocator, text);
        axiom_node_free_tree(node, env);
        return result;
    }

    /// A parsed tree that lives as long as the test.
    axiom_node_t* Tree(const std::string& xml)
    {
        std::string copy = xml;
        axiom_node_t* node = axiom_node_create_from_buffer(env, &copy[0]);
        EXPECT_NE(node, nullptr) << xml;
        trees.push_back(node);
        return node;
    }

    /// A record read from `xml`, or nullptr when reading fails.
    template <typename T>
    T* Read(Api<T> api, const std::string& xml)
    {
        T* record = api.create(env);
        axiom_node_t* node = Tree(xml);
        if (api.deserialize(record, env, &node, NULL, AXIS2_FALSE) == AXIS2_SUCCESS)
            return record;
        api.free(record, env);
        return nullptr;
    }

    /// Writes the record, frees it and reads the text back into a new record.
    template <typename T>
    T* RoundTrip(Api<T> api, T* record, std::string* xml = nullptr)
    {
        std::string text = Xml(api, record);
        api.free(record, env);
        if (xml)
            *xml = text;
        return Read(api, text);
    }

    std::string Log() const
    {
        return TempDirectory::Read(dir / "axis.log");
    }

    TempDirectory dir;
    axutil_env_t* env;
    std::vector<axiom_node_t*> trees;
};

// `<n:name xmlns:n="ns">content</n:name>` as the engine writes a serialized element.
std::string Element(const std::string& name, const std::string& content, const std::string& ns = ser)
{
    return "<n:" + name + " xmlns:n=\"" + ns + "\">" + content + "</n:" + name + ">";
}

std::string NilElement(const std::string& name, const std::string& ns = ser)
{
    return Element(name, "<n:" + name + " xmlns:xsi=\"" + xsi + "\" xsi:nil=\"1\"/>", ns);
}
} // namespace

// Writes `value` with the element binding B, expects `text` as content, reads it back and
// expects the same value.
#define EXPECT_NUMBER_ROUND_TRIP(B, name, value, text) \
    do \
    { \
        std::string xml; \
        adb_##B##_t* back = RoundTrip(API(B), adb_##B##_create_with_values(env, value), &xml); \
        EXPECT_EQ(xml, Element(name, text)); \
        ASSERT_NE(back, nullptr) << xml; \
        EXPECT_FALSE(adb_##B##_is_##B##_nil(back, env)); \
        EXPECT_EQ(adb_##B##_get_##B(back, env), value) << xml; \
        adb_##B##_free(back, env); \
    } while (0)

TEST_F(AllBindings, NumbersAtTheirLimitsRoundTrip)
{
    EXPECT_NUMBER_ROUND_TRIP(byte, "byte", (axis2_byte_t)-128, "-128");
    EXPECT_NUMBER_ROUND_TRIP(byte, "byte", (axis2_byte_t)127, "127");
    EXPECT_NUMBER_ROUND_TRIP(unsignedByte, "unsignedByte", (axis2_unsigned_byte_t)255, "255");
    EXPECT_NUMBER_ROUND_TRIP(_short, "short", (short)-32768, "-32768");
    EXPECT_NUMBER_ROUND_TRIP(_short, "short", (short)32767, "32767");
    EXPECT_NUMBER_ROUND_TRIP(unsignedShort, "unsignedShort", (unsigned short)65535, "65535");
    EXPECT_NUMBER_ROUND_TRIP(int, "int", std::numeric_limits<int>::min(), "-2147483648");
    EXPECT_NUMBER_ROUND_TRIP(int, "int", std::numeric_limits<int>::max(), "2147483647");
    EXPECT_NUMBER_ROUND_TRIP(unsignedInt, "unsignedInt", 4294967295u, "4294967295");
    EXPECT_NUMBER_ROUND_TRIP(long, "long", INT64_MIN, "-9223372036854775808");
    EXPECT_NUMBER_ROUND_TRIP(long, "long", INT64_MAX, "9223372036854775807");
    EXPECT_NUMBER_ROUND_TRIP(unsignedLong, "unsignedLong", UINT64_MAX, "18446744073709551615");
    EXPECT_NUMBER_ROUND_TRIP(_float, "float", -1.25f, "-1.250000");
    EXPECT_NUMBER_ROUND_TRIP(_double, "double", 1234567.125, "1234567.125000");
    EXPECT_NUMBER_ROUND_TRIP(decimal, "decimal", 12345.678, "12345.678000");

    // "%f" of the largest double is 316 characters long.
    adb__double_t* largest = RoundTrip(API(_double), adb__double_create_with_values(env, -DBL_MAX));
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(adb__double_get__double(largest, env), -DBL_MAX);
    adb__double_free(largest, env);

    adb__charE0_t* letter =
        RoundTrip(API(_charE0), adb__charE0_create_with_values(env, adb__char_create_with_values(env, 65)));
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(adb__char_get__char(adb__charE0_get__char(letter, env), env), 65);
    adb__charE0_free(letter, env);
}

TEST_F(AllBindings, BooleansAreWrittenAsWordsAndReadCaseInsensitively)
{
    adb_boolean_t* yes = adb_boolean_create_with_values(env, AXIS2_TRUE);
    EXPECT_EQ(Xml(API(boolean), yes), Element("boolean", "true"));
    adb_boolean_free(yes, env);
    adb_boolean_t* no = adb_boolean_create_with_values(env, AXIS2_FALSE);
    EXPECT_EQ(Xml(API(boolean), no), Element("boolean", "false"));
    adb_boolean_free(no, env);

    for (const char* word : {"true", "TRUE", "True"})
    {
        adb_boolean_t* read = Read(API(boolean), Element("boolean", word));
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(adb_boolean_get_boolean(read, env)) << word;
        adb_boolean_free(read, env);
    }
    adb_boolean_t* read = Read(API(boolean), Element("boolean", "false"));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(adb_boolean_is_boolean_nil(read, env));
    EXPECT_FALSE(adb_boolean_get_boolean(read, env));
    adb_boolean_free(read, env);
}

TEST_F(AllBindings, TextsAreEscapedAndUrisLoseTheirUserInformation)
{
    std::string xml;
    adb_string_t* text = RoundTrip(API(string), adb_string_create_with_values(env, (axis2_char_t*)"<a & \"b\">"), &xml);
    EXPECT_EQ(xml, Element("string", "&lt;a &amp; &quot;b&quot;&gt;"));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(adb_string_get_string(text, env), "<a & \"b\">");
    adb_string_free(text, env);

    adb_anyURI_t* uri = adb_anyURI_create_with_values(
        env, axutil_uri_parse_string(env, "https://agent:secret@manager.example:8443/hosts?a=1&b=2#top"));
    adb_anyURI_t* back = RoundTrip(API(anyURI), uri, &xml);
    EXPECT_EQ(xml, Element("anyURI", "https://manager.example:8443/hosts?a=1&amp;b=2#top"));
    ASSERT_NE(back, nullptr);
    axis2_char_t* read = axutil_uri_to_string(adb_anyURI_get_anyURI(back, env), env, 0);
    EXPECT_STREQ(read, "https://manager.example:8443/hosts?a=1&b=2#top");
    AXIS2_FREE(env->allocator, read);
    adb_anyURI_free(back, env);
}

TEST_F(AllBindings, ObjectValuesRoundTrip)
{
    std::string xml;
    axutil_date_time_t* when = axutil_date_time_create(env);
    axutil_date_time_set_date_time(when, env, 2024, 2, 29, 13, 45, 30, 250);
    adb_dateTime_t* date = RoundTrip(API(dateTime), adb_dateTime_create_with_values(env, when), &xml);
    EXPECT_EQ(xml, Element("dateTime", "2024-02-29T13:45:30.250Z"));
    ASSERT_NE(date, nullptr);
    axutil_date_time_t* read = adb_dateTime_get_dateTime(date, env);
    EXPECT_EQ(axutil_date_time_get_year(read, env), 2024);
    EXPECT_EQ(axutil_date_time_get_day(read, env), 29);
    EXPECT_EQ(axutil_date_time_get_msec(read, env), 250);
    adb_dateTime_free(date, env);

    const unsigned char bytes[] = {0x00, 0x01, 0xfe, 0xff};
    adb_base64Binary_t* binary = RoundTrip(
        API(base64Binary),
        adb_base64Binary_create_with_values(env, axutil_base64_binary_create_with_plain_binary(env, bytes, 4)), &xml);
    EXPECT_EQ(xml, Element("base64Binary", "AAH+/w=="));
    ASSERT_NE(binary, nullptr);
    int length = 0;
    unsigned char* plain =
        axutil_base64_binary_get_plain_binary(adb_base64Binary_get_base64Binary(binary, env), env, &length);
    ASSERT_EQ(length, 4);
    EXPECT_EQ(std::string((char*)plain, 4), std::string((const char*)bytes, 4));
    adb_base64Binary_free(binary, env);

    adb_duration_t* span =
        adb_duration_create_with_values(env, axutil_duration_create_from_string(env, "-P3DT4H5M6.5S"));
    adb_durationE2_t* duration = RoundTrip(API(durationE2), adb_durationE2_create_with_values(env, span), &xml);
    EXPECT_EQ(xml, Element("duration", "-P3DT4H5M6.5S"));
    ASSERT_NE(duration, nullptr);
    axutil_duration_t* value = adb_duration_get_duration(adb_durationE2_get_duration(duration, env), env);
    EXPECT_TRUE(axutil_duration_get_is_negative(value, env));
    EXPECT_EQ(axutil_duration_get_days(value, env), 3);
    EXPECT_EQ(axutil_duration_get_seconds(value, env), 6.5);
    adb_durationE2_free(duration, env);

    adb_guidE1_t* guid =
        RoundTrip(API(guidE1),
                  adb_guidE1_create_with_values(
                      env, adb_guid_create_with_values(env, (axis2_char_t*)"0f8fad5b-d9cb-469f-a165-70867728950e")),
                  &xml);
    EXPECT_EQ(xml, Element("guid", "0f8fad5b-d9cb-469f-a165-70867728950e"));
    ASSERT_NE(guid, nullptr);
    EXPECT_STREQ(adb_guid_get_guid(adb_guidE1_get_guid(guid, env), env), "0f8fad5b-d9cb-469f-a165-70867728950e");
    adb_guidE1_free(guid, env);
}

TEST_F(AllBindings, QNamesCarryAGeneratedPrefixForTheirNamespace)
{
    std::string xml;
    adb_QName_t* qname = RoundTrip(
        API(QName), adb_QName_create_with_values(env, axutil_qname_create(env, "running", "urn:orvex:state", NULL)),
        &xml);
    EXPECT_EQ(xml, "<n:QName xmlns:n=\"" + ser + "\" xmlns:q0=\"urn:orvex:state\">q0:running</n:QName>");
    ASSERT_NE(qname, nullptr);
    axutil_qname_t* read = adb_QName_get_QName(qname, env);
    EXPECT_STREQ(axutil_qname_get_localpart(read, env), "running");
    EXPECT_STREQ(axutil_qname_get_uri(read, env), "urn:orvex:state");
    adb_QName_free(qname, env);

    // The element's own namespace already has a prefix; a name without namespace has none.
    adb_QName_t* own = adb_QName_create_with_values(env, axutil_qname_create(env, "guid", ser.c_str(), NULL));
    EXPECT_EQ(Xml(API(QName), own), Element("QName", "n:guid"));
    adb_QName_free(own, env);
    adb_QName_t* bare = adb_QName_create_with_values(env, axutil_qname_create(env, "plain", NULL, NULL));
    EXPECT_EQ(Xml(API(QName), bare), Element("QName", "plain"));
    adb_QName_free(bare, env);

    // Declared on a parent element for a QName written into its content.
    axiom_node_t* parent_node = NULL;
    axiom_element_t* parent = axiom_element_create(env, NULL, "holder", NULL, &parent_node);
    trees.push_back(parent_node);
    axutil_hash_t* namespaces = axutil_hash_make(env);
    int next = 3;
    adb_QName_t* value = adb_QName_create_with_values(env, axutil_qname_create(env, "x", "urn:y", NULL));
    adb_QName_declare_parent_namespaces(value, env, parent, namespaces, &next);
    EXPECT_EQ(next, 4);
    axis2_char_t* prefix = (axis2_char_t*)axutil_hash_get(namespaces, "urn:y", AXIS2_HASH_KEY_STRING);
    EXPECT_STREQ(prefix, "q3");
    AXIS2_FREE(env->allocator, prefix);
    axutil_hash_free(namespaces, env);
    axis2_char_t* text = axiom_node_to_string(parent_node, env);
    EXPECT_STREQ(text, "<holder xmlns:q3=\"urn:y\"/>");
    AXIS2_FREE(env->allocator, text);
    adb_QName_free(value, env);
}

TEST_F(AllBindings, AnyTypeHoldsANodeWithoutOwningIt)
{
    axiom_node_t* content =
        axiom_node_create_from_buffer(env, (axis2_char_t*)"<r:report xmlns:r=\"urn:r\">ok</r:report>");
    adb_anyType_t* any = adb_anyType_create_with_values(env, content);
    std::string xml;
    adb_anyType_t* back = RoundTrip(API(anyType), any, &xml); // the serialized tree took the node along
    EXPECT_EQ(xml, Element("anyType", "<r:report xmlns:r=\"urn:r\">ok</r:report>"));
    ASSERT_NE(back, nullptr);
    axiom_node_t* read = adb_anyType_get_anyType(back, env);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(axiom_element_get_localname((axiom_element_t*)axiom_node_get_data_element(read, env), env), "report");
    adb_anyType_free(back, env); // the node stays in the parsed tree, freed with it
}

TEST_F(AllBindings, UnsetElementsAreWrittenNilAndReadBackUnset)
{
    adb_int_t* number = adb_int_create(env);
    std::string xml;
    number = RoundTrip(API(int), number, &xml);
    EXPECT_EQ(xml, NilElement("int"));
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(adb_int_is_int_nil(number, env));
    adb_int_free(number, env);

    adb_string_t* text = RoundTrip(API(string), adb_string_create_with_values(env, NULL), &xml);
    EXPECT_EQ(xml, NilElement("string"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(adb_string_get_string(text, env), nullptr);
    adb_string_free(text, env);

    adb_anyType_t* any = RoundTrip(API(anyType), adb_anyType_create(env), &xml);
    EXPECT_EQ(xml, NilElement("anyType"));
    ASSERT_NE(any, nullptr);
    EXPECT_TRUE(adb_anyType_is_anyType_nil(any, env));
    adb_anyType_free(any, env);

    adb_guidE1_t* guid = RoundTrip(API(guidE1), adb_guidE1_create(env), &xml);
    EXPECT_EQ(xml, NilElement("guid"));
    ASSERT_NE(guid, nullptr);
    EXPECT_TRUE(adb_guidE1_is_guid_nil(guid, env));
    adb_guidE1_free(guid, env);

    adb_ArrayOfstringE3_t* list = RoundTrip(API(ArrayOfstringE3), adb_ArrayOfstringE3_create(env), &xml);
    EXPECT_EQ(xml, NilElement("ArrayOfstring", arr));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(adb_ArrayOfstringE3_is_ArrayOfstring_nil(list, env));
    adb_ArrayOfstringE3_free(list, env);

    // As other peers write nil or empty elements.
    for (const std::string& form : {"<int xmlns='" + ser + "' xmlns:i='" + xsi + "' i:nil='true'/>",
                                    "<int xmlns='" + ser + "'/>", "<int xmlns='" + ser + "'><!-- none --></int>"})
    {
        adb_int_t* read = Read(API(int), form);
        ASSERT_NE(read, nullptr) << form;
        EXPECT_TRUE(adb_int_is_int_nil(read, env)) << form;
        adb_int_free(read, env);
    }
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

TEST_F(AllBindings, StringMessagesRoundTrip)
{
    const std::string value = "web-01 <primary> & \"backup\"";
    std::string xml;

    adb_GetHostStatus_t* status =
        RoundTrip(API(GetHostStatus), adb_GetHostStatus_create_with_values(env, (axis2_char_t*)value.c_str()), &xml);
    EXPECT_EQ(
        xml, Element("GetHostStatus", "<n:hostName>web-01 &lt;primary&gt; &amp; &quot;backup&quot;</n:hostName>", svc));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(adb_GetHostStatus_get_hostName(status, env), value);
    adb_GetHostStatus_free(status, env);

    adb_GetHostStatusResponse_t* result = RoundTrip(
        API(GetHostStatusResponse), adb_GetHostStatusResponse_create_with_values(env, (axis2_char_t*)value.c_str()));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(adb_GetHostStatusResponse_get_GetHostStatusResult(result, env), value);
    adb_GetHostStatusResponse_free(result, env);

    adb_GetHostsManagedByAgent_t* hosts =
        RoundTrip(API(GetHostsManagedByAgent),
                  adb_GetHostsManagedByAgent_create_with_values(env, (axis2_char_t*)value.c_str()), &xml);
    EXPECT_NE(xml.find("<n:proxyAgentId>"), std::string::npos) << xml;
    ASSERT_NE(hosts, nullptr);
    EXPECT_EQ(adb_GetHostsManagedByAgent_get_proxyAgentId(hosts, env), value);
    adb_GetHostsManagedByAgent_free(hosts, env);

    adb_SendHostUpdate_t* update =
        RoundTrip(API(SendHostUpdate), adb_SendHostUpdate_create_with_values(env, (axis2_char_t*)value.c_str()));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(adb_SendHostUpdate_get_message(update, env), value);
    adb_SendHostUpdate_free(update, env);

    adb_SendPingResponse_t* ping =
        RoundTrip(API(SendPingResponse), adb_SendPingResponse_create_with_values(env, NULL), &xml);
    EXPECT_EQ(xml, Element("SendPingResponse", "", svc));
    ASSERT_NE(ping, nullptr);
    EXPECT_TRUE(adb_SendPingResponse_is_message_nil(ping, env));
    adb_SendPingResponse_free(ping, env);
}

TEST_F(AllBindings, EmptyResponsesAcceptOnlyTheirOwnElement)
{
    adb_SendHostUpdateResponse_t* update = adb_SendHostUpdateResponse_create(env);
    EXPECT_EQ(Xml(API(SendHostUpdateResponse), update), Element("SendHostUpdateResponse", "", svc));
    adb_SendHostUpdateResponse_free(update, env);
    adb_SendPingResponseResponse_t* ping =
        Read(API(SendPingResponseResponse), Element("SendPingResponseResponse", "", svc));
    EXPECT_NE(ping, nullptr);
    adb_SendPingResponseResponse_free(ping, env);
    adb_SendCustomResponseResponse_t* custom =
        Read(API(SendCustomResponseResponse), Element("SendCustomResponseResponse", "", svc));
    EXPECT_NE(custom, nullptr);
    adb_SendCustomResponseResponse_free(custom, env);
    // Nothing to read in them, but another element is still no answer of theirs.
    EXPECT_EQ(Read(API(SendPingResponseResponse), "<anything xmlns='urn:x'/>"), nullptr);
    EXPECT_EQ(Read(API(SendCustomResponseResponse), Element("SendPingResponseResponse", "", svc)), nullptr);
    EXPECT_EQ(adb_SendHostUpdateResponse_free_popping_value(adb_SendHostUpdateResponse_create(env), env), nullptr);
}

TEST_F(AllBindings, HostListsSkipNilItemsAndStopAtAnotherElement)
{
    adb_ArrayOfstring_t* list = adb_ArrayOfstring_create(env);
    EXPECT_EQ(adb_ArrayOfstring_sizeof_string(list, env), 0);
    EXPECT_TRUE(adb_ArrayOfstring_is_string_nil_at(list, env, 0));
    adb_ArrayOfstring_add_string(list, env, "host-a");
    adb_ArrayOfstring_add_string(list, env, NULL);
    adb_ArrayOfstring_add_string(list, env, "gone");
    adb_ArrayOfstring_add_string(list, env, "host <b>");
    adb_ArrayOfstring_add_string(list, env, "");
    EXPECT_EQ(adb_ArrayOfstring_sizeof_string(list, env), 4);
    EXPECT_EQ(adb_ArrayOfstring_set_string_nil_at(list, env, 1), AXIS2_SUCCESS);
    EXPECT_TRUE(adb_ArrayOfstring_is_string_nil_at(list, env, 1));
    EXPECT_EQ(adb_ArrayOfstring_sizeof_string(list, env), 4);

    std::string xml;
    adb_GetHostsManagedByAgentResponse_t* response = RoundTrip(
        API(GetHostsManagedByAgentResponse), adb_GetHostsManagedByAgentResponse_create_with_values(env, list), &xml);
    EXPECT_EQ(xml, "<n:GetHostsManagedByAgentResponse xmlns:n=\"" + svc + "\" xmlns:n0=\"" + arr +
                       "\"><n:GetHostsManagedByAgentResult><n0:string>host-a</n0:string><n0:string>host &lt;b&gt;"
                       "</n0:string><n0:string></n0:string></n:GetHostsManagedByAgentResult>"
                       "</n:GetHostsManagedByAgentResponse>");
    ASSERT_NE(response, nullptr);
    adb_ArrayOfstring_t* read = adb_GetHostsManagedByAgentResponse_get_GetHostsManagedByAgentResult(response, env);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(adb_ArrayOfstring_sizeof_string(read, env), 3);
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 0), "host-a");
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 1), "host <b>");
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 2), "");
    EXPECT_EQ(adb_ArrayOfstring_remove_string_at(read, env, 0), AXIS2_SUCCESS);
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 0), "host <b>");
    EXPECT_EQ(adb_ArrayOfstring_set_string_at(read, env, 1, "host-z"), AXIS2_SUCCESS);
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 1), "host-z");
    EXPECT_EQ(adb_ArrayOfstring_set_string_at(read, env, 5, "beyond"), AXIS2_FAILURE);
    adb_GetHostsManagedByAgentResponse_free(response, env);

    // Items are taken up to the first element of another name; a nil item stays as a NULL entry.
    adb_GetHostsManagedByAgentResponse_t* partial =
        Read(API(GetHostsManagedByAgentResponse),
             "<r:GetHostsManagedByAgentResponse xmlns:r='" + svc + "' xmlns:a='" + arr + "' xmlns:i='" + xsi +
                 "'><r:GetHostsManagedByAgentResult>\n  <a:string>one</a:string>\n  <a:string i:nil='true'/>"
                 "<a:other>x</a:other><a:string>late</a:string></r:GetHostsManagedByAgentResult>"
                 "</r:GetHostsManagedByAgentResponse>");
    ASSERT_NE(partial, nullptr);
    read = adb_GetHostsManagedByAgentResponse_get_GetHostsManagedByAgentResult(partial, env);
    ASSERT_EQ(adb_ArrayOfstring_sizeof_string(read, env), 2);
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(read, env, 0), "one");
    EXPECT_TRUE(adb_ArrayOfstring_is_string_nil_at(read, env, 1));
    adb_GetHostsManagedByAgentResponse_free(partial, env);

    // A nil result is no list at all.
    adb_GetHostsManagedByAgentResponse_t* nil =
        Read(API(GetHostsManagedByAgentResponse),
             "<GetHostsManagedByAgentResponse xmlns='" + svc + "' xmlns:i='" + xsi +
                 "'><GetHostsManagedByAgentResult i:nil='true'/></GetHostsManagedByAgentResponse>");
    ASSERT_NE(nil, nullptr);
    EXPECT_TRUE(adb_GetHostsManagedByAgentResponse_is_GetHostsManagedByAgentResult_nil(nil, env));
    adb_GetHostsManagedByAgentResponse_free(nil, env);

    // The element form of the list, and a list handed over whole.
    axutil_array_list_t* names = axutil_array_list_create(env, 2);
    axutil_array_list_add(names, env, axutil_strdup(env, "solo"));
    adb_ArrayOfstring_t* whole = adb_ArrayOfstring_create_with_values(env, names);
    EXPECT_EQ(adb_ArrayOfstring_get_string(whole, env), names);
    adb_ArrayOfstringE3_t* element =
        RoundTrip(API(ArrayOfstringE3), adb_ArrayOfstringE3_create_with_values(env, whole), &xml);
    EXPECT_EQ(xml, Element("ArrayOfstring", "<n:string>solo</n:string>", arr));
    ASSERT_NE(element, nullptr);
    EXPECT_STREQ(adb_ArrayOfstring_get_string_at(adb_ArrayOfstringE3_get_ArrayOfstring(element, env), env, 0), "solo");
    adb_ArrayOfstringE3_free(element, env);
}

TEST_F(AllBindings, CustomResponsesCarryAGuidAndAnyXml)
{
    const std::string id = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    axiom_node_t* content =
        axiom_node_create_from_buffer(env, (axis2_char_t*)"<status code=\"3\">done &amp; dusted</status>");
    std::string xml;
    adb_SendCustomResponse_t* custom =
        RoundTrip(API(SendCustomResponse),
                  adb_SendCustomResponse_create_with_values(
                      env, adb_guid_create_with_values(env, (axis2_char_t*)id.c_str()), content),
                  &xml);
    EXPECT_EQ(xml, Element("SendCustomResponse",
                           "<n:id>" + id +
                               "</n:id><n:customResponse><status code=\"3\">done &amp; dusted</status>"
                               "</n:customResponse>",
                           svc));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(adb_guid_get_guid(adb_SendCustomResponse_get_property1(custom, env), env), id);
    axiom_node_t* read = adb_SendCustomResponse_get_property2(custom, env);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(axiom_element_get_text((axiom_element_t*)axiom_node_get_data_element(read, env), env, read),
                 "done & dusted");
    adb_guid_t* popped = adb_SendCustomResponse_free_popping_value(custom, env);
    EXPECT_EQ(adb_guid_get_guid(popped, env), id);
    adb_guid_free(popped, env);

    // Either part may be missing; an id element without text is the empty guid.
    adb_SendCustomResponse_t* sparse = Read(API(SendCustomResponse), Element("SendCustomResponse", "<n:id/>", svc));
    ASSERT_NE(sparse, nullptr);
    EXPECT_STREQ(adb_guid_get_guid(adb_SendCustomResponse_get_id(sparse, env), env), "");
    EXPECT_TRUE(adb_SendCustomResponse_is_customResponse_nil(sparse, env));
    adb_SendCustomResponse_free(sparse, env);
    adb_SendCustomResponse_t* only_content =
        Read(API(SendCustomResponse), Element("SendCustomResponse", "<n:customResponse>text</n:customResponse>", svc));
    ASSERT_NE(only_content, nullptr);
    EXPECT_TRUE(adb_SendCustomResponse_is_id_nil(only_content, env));
    EXPECT_FALSE(adb_SendCustomResponse_is_customResponse_nil(only_content, env));
    adb_SendCustomResponse_free(only_content, env);
}

TEST_F(AllBindings, SettersTakeOverObjectsAndKeepTheValueHeld)
{
    axutil_date_time_t* when = axutil_date_time_create(env);
    adb_dateTime_t* date = adb_dateTime_create_with_values(env, when);
    // The same object again must not free it.
    EXPECT_EQ(adb_dateTime_set_dateTime(date, env, when), AXIS2_SUCCESS);
    EXPECT_EQ(adb_dateTime_get_dateTime(date, env), when);
    EXPECT_EQ(adb_dateTime_set_dateTime(date, env, axutil_date_time_create(env)), AXIS2_SUCCESS);
    EXPECT_NE(adb_dateTime_get_dateTime(date, env), nullptr);
    axutil_date_time_t* popped = adb_dateTime_free_popping_value(date, env);
    ASSERT_NE(popped, nullptr);
    axutil_date_time_free(popped, env);

    adb_string_t* text = adb_string_create_with_values(env, (axis2_char_t*)"first");
    // A value that is part of the one held is copied before the old one goes.
    EXPECT_EQ(adb_string_set_string(text, env, adb_string_get_string(text, env) + 2), AXIS2_SUCCESS);
    EXPECT_STREQ(adb_string_get_string(text, env), "rst");
    EXPECT_EQ(adb_string_set_string_nil(text, env), AXIS2_SUCCESS);
    EXPECT_TRUE(adb_string_is_string_nil(text, env));
    adb_string_free(text, env);

    adb_long_t* number = adb_long_create_with_values(env, 0);
    EXPECT_FALSE(adb_long_is_long_nil(number, env));
    adb_long_reset_long(number, env);
    EXPECT_TRUE(adb_long_is_long_nil(number, env));
    adb_long_free(number, env);
    EXPECT_FALSE(adb_long_is_particle());
}

TEST_F(AllBindings, FailuresAreReportedWithTheirLogTexts)
{
    EXPECT_EQ(Read(API(int), Element("string", "5")), nullptr);
    EXPECT_NE(Log().find("Failed in building adb object for int : Expected int|" + ser + " but returned string|" + ser),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find("AXIS/adb_int.c"), std::string::npos);

    EXPECT_EQ(Read(API(dateTime), Element("dateTime", "yesterday")), nullptr);
    EXPECT_NE(Log().find("failed in building element dateTime \n"), std::string::npos) << Log();
    EXPECT_EQ(Read(API(base64Binary), Element("base64Binary", "**not base64**")), nullptr);
    EXPECT_NE(Log().find("failed in building element base64Binary \n"), std::string::npos) << Log();

    adb_GetHostStatusResponse_t* status = adb_GetHostStatusResponse_create(env);
    axiom_node_t* nothing = NULL;
    EXPECT_EQ(adb_GetHostStatusResponse_deserialize(status, env, &nothing, NULL, AXIS2_FALSE), AXIS2_FAILURE);
    EXPECT_NE(Log().find("Failed in building adb object for GetHostStatusResponse : NULL elemenet can not be passed to "
                         "deserialize"),
              std::string::npos);
    adb_GetHostStatusResponse_free(status, env);
}

TEST_F(AllBindings, SimpleTypesAreNeverNil)
{
    adb_SendCustomResponse_t* custom = adb_SendCustomResponse_create(env);
    axiom_node_t* node =
        Tree("<SendCustomResponse xmlns='" + svc + "' xmlns:i='" + xsi + "'><id i:nil='TRUE'/></SendCustomResponse>");
    EXPECT_EQ(adb_SendCustomResponse_deserialize(custom, env, &node, NULL, AXIS2_FALSE), AXIS2_FAILURE);
    EXPECT_NE(Log().find("AXIS/adb_guid.c"), std::string::npos) << Log();
    EXPECT_NE(Log().find("NULL value is set to a non nillable element guid"), std::string::npos) << Log();
    EXPECT_NE(Log().find("failed in building adb object for element id"), std::string::npos) << Log();
    adb_SendCustomResponse_free(custom, env);

    adb_duration_t* duration = adb_duration_create(env);
    axiom_node_t* nil = Tree("<d xmlns:i='" + xsi + "' i:nil='true'/>");
    EXPECT_EQ(adb_duration_deserialize(duration, env, &nil, NULL, AXIS2_FALSE), AXIS2_FAILURE);
    EXPECT_NE(Log().find("NULL value is set to a non nillable element duration"), std::string::npos);
    EXPECT_EQ(adb_duration_set_duration(duration, env, NULL), AXIS2_FAILURE);
    EXPECT_NE(Log().find("duration is being set to NULL, but it is not a nillable element"), std::string::npos);
    adb_duration_free(duration, env);

    EXPECT_EQ(adb_guid_create_with_values(env, NULL), nullptr);
    EXPECT_NE(Log().find("guid is being set to NULL, but it is not a nillable element"), std::string::npos);

    adb__char_t* letter = adb__char_create(env);
    axiom_node_t* text = Tree("<c>  66</c>");
    EXPECT_EQ(adb__char_deserialize(letter, env, &text, NULL, AXIS2_FALSE), AXIS2_SUCCESS);
    EXPECT_EQ(adb__char_get__char(letter, env), 66);
    axis2_char_t* form = adb__char_serialize_to_string(letter, env, NULL);
    EXPECT_STREQ(form, "66");
    AXIS2_FREE(env->allocator, form);
    EXPECT_EQ(adb__char_deserialize_from_string(letter, env, "-3", NULL), AXIS2_SUCCESS);
    EXPECT_EQ(adb__char_get__char(letter, env), -3);
    adb__char_free(letter, env);
}

TEST_F(AllBindings, NullRecordsSetTheNullParameterError)
{
    EXPECT_EQ(adb_int_get_int(NULL, env), 0);
    EXPECT_EQ(env->error->error_number, AXIS2_ERROR_INVALID_NULL_PARAM);
    env->error->error_number = AXIS2_ERROR_NONE;
    EXPECT_EQ(adb_ArrayOfstring_sizeof_string(NULL, env), 0);
    EXPECT_EQ(env->error->error_number, AXIS2_ERROR_INVALID_NULL_PARAM);
    env->error->error_number = AXIS2_ERROR_NONE;
    EXPECT_EQ(adb_QName_serialize(NULL, env, NULL, NULL, AXIS2_TRUE, NULL, NULL), nullptr);
    EXPECT_EQ(env->error->error_number, AXIS2_ERROR_INVALID_NULL_PARAM);
    EXPECT_TRUE(adb_guidE1_is_guid_nil(NULL, env));
    EXPECT_TRUE(adb_ArrayOfstring_is_string_nil_at(NULL, env, 0));
    EXPECT_EQ(adb_SendCustomResponse_deserialize(NULL, env, NULL, NULL, AXIS2_FALSE), AXIS2_FAILURE);
    EXPECT_EQ(adb_SendCustomResponseResponse_free(NULL, env), AXIS2_FAILURE);
    EXPECT_EQ(adb_guid_serialize_to_string(NULL, env, NULL), nullptr);

    // A record that is there resets the status.
    adb_int_t* number = adb_int_create(env);
    env->error->status_code = AXIS2_FAILURE;
    adb_int_get_int(number, env);
    EXPECT_EQ(env->error->status_code, AXIS2_SUCCESS);
    adb_int_free(number, env);
}
