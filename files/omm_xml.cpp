// OMM as XML, the CCSDS NDM form: each <omm> element one record, its fields the elements
// that hold text (in <metadata>, <meanElements>, <tleParameters> and wherever else they
// stand inside it). Read with pugixml.
#include <pugixml.hpp>

#include "files/key_line.h"
#include "files/omm_forms.h"

namespace files {

namespace {

void collectFields(const pugi::xml_node& node, OmmFields& fields) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const pugi::xml_node first = child.first_child();
        if (!first || first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata) {
            if (!first || !first.next_sibling()) {
                fields.emplace_back(upperCaseAscii(child.name()), child.child_value());
                continue;
            }
        }
        collectFields(child, fields);
    }
}

void visitOmmElements(const pugi::xml_node& node, const OmmRecordVisit& record, OmmFields& fields) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (upperCaseAscii(child.name()) == "OMM") {
            fields.clear();
            collectFields(child, fields);
            record(fields);
        } else {
            visitOmmElements(child, record, fields);
        }
    }
}

}  // namespace

void readXmlRecords(std::string_view text, const OmmRecordVisit& record) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto [line, column] = lineAndColumnOf(text, std::size_t(result.offset));
        throw OmmSyntaxError(result.description(), line, column);
    }
    OmmFields fields;
    visitOmmElements(document, record, fields);
}

}  // namespace files
