/*
 * Turns each marked element of a drawing into SVG documents that stand alone, one for each
 * variant. A Cutter builds one of them: it copies the element recursively, applies the variant to
 * attribute values and text, and looks up what the element refers to. Shapes that are used are
 * copied in place, while gradients and the like go among the definitions. Copying also records
 * which other files lent something, and the style sheet is put together from that record
 * afterwards.
 */
#include "bake/Cutter.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "bake/Error.h"
#include "bake/Variants.h"

namespace mv::bake {

namespace {

/// A list of names may be spread over lines, and a name may hold a space: the letter frame "5 .png".
std::vector<std::string> frameNames(std::string_view list) {
    std::vector<std::string> names = split(list, "|\n");
    // For a name of nothing but spaces, find_last_not_of gives npos, npos + 1 wraps to 0 and the
    // whole name goes; the next line then drops it.
    for (std::string& name : names) name.erase(name.find_last_not_of(' ') + 1).erase(0, name.find_first_not_of(' '));
    std::erase(names, "");
    return names;
}

// Counts references followed, not nested elements, since children are copied at their parent's
// depth. A use element that leads back to itself would otherwise recurse without end.
constexpr int kDeepestUse = 40;

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// pugixml lets an element hold two attributes of one name, so the old one has to go before the new
// one is appended.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// Builds the document of one variant of one frame.
/// A <use> becomes a copy of what it names, because only then do style rules reach into it.
class Cutter {
public:
    Cutter(Art& art, const Drawing& drawing, pugi::xml_node element, const Variant& variant)
        : m_art(art), m_drawing(drawing), m_element(element), m_variant(variant) {}

    // The definitions must exist before anything is copied, and the style sheet must wait until
    // copying has found the lenders. Call this once for each Cutter, as it adds a root to the same
    // document.
    Frame cut() {
        pugi::xml_node root = m_document.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        pugi::xml_node style = root.append_child("style");
        m_defs = root.append_child("defs");

        // Whatever the frame inherits in its file, such as a fill on the group around it, it keeps.
        pugi::xml_node picture = copy({&m_drawing, m_element}, copyAncestors(m_element.parent(), root), 0);
        // Reads the copy rather than the source, because there the variant has been applied. It
        // must run before the next line takes the names away.
        Frame frame = describe(picture);
        // x and y place the element on its file's canvas, but here its corner belongs at the
        // origin of the viewBox. With the names gone too, frames that look alike can give the same
        // text and so share one picture in a sheet.
        for (const char* name : {"x", "y", "data-frame", "data-each"}) picture.remove_attribute(name);
        setAttribute(root, "viewBox", fmt::format("0 0 {} {}", frame.width, frame.height));
        // The definitions lie outside the picture, so a rule such as ".red stop" can reach them
        // only through the class on the root.
        setAttribute(root, "class", picture.attribute("class").value());
        style.text() = styleSheet().c_str();

        std::ostringstream text;
        m_document.save(text, "", pugi::format_raw);
        frame.svg = std::move(text).str();
        return frame;
    }

private:
    // Names the drawing being cut, even when the shape at fault was borrowed from another file.
    [[noreturn]] void fail(const std::string& reason) const {
        const std::string name = substitute(m_element.attribute("data-frame").value(), m_variant);
        throw Error(m_drawing.path, fmt::format("\"{}\": {}", name, reason));
    }

    Frame describe(pugi::xml_node picture) const {
        // A missing width or height reads as 0 and is refused below. pugixml's empty() asks
        // whether the attribute is absent, so data-tile marks a tile whatever its value.
        Frame frame{.names = frameNames(picture.attribute("data-frame").value()),
                    .file = m_drawing.path,
                    .width = picture.attribute("width").as_double(),
                    .height = picture.attribute("height").as_double(),
                    .density = picture.attribute("data-density").as_double(1),
                    .tile = !picture.attribute("data-tile").empty()};
        for (const std::string& scale : split(picture.attribute("data-scales").value(), ", ")) {
            frame.scales.push_back(std::atof(scale.c_str()));
        }
        if (frame.names.empty()) fail("has no name");
        if (frame.width <= 0 || frame.height <= 0 || frame.density <= 0) fail("has no size");
        return frame;
    }

    // Recurses to the outermost group first, so the copies nest in the order of the file: groups A
    // > B > frame become root > A > B. The first ancestor that is not a group ends the climb.
    // Transforms are dropped because they would move the frame out of its viewBox.
    pugi::xml_node copyAncestors(pugi::xml_node ancestor, pugi::xml_node root) const {
        if (!isNamed(ancestor, "g")) return root;
        pugi::xml_node group = copyAncestors(ancestor.parent(), root).append_child("g");
        for (const auto attribute : ancestor.attributes()) group.append_copy(attribute);
        group.remove_attribute("transform");
        return group;
    }

    /// The palette, the rules of the files that were borrowed from, and last, so that they win, the file's own.
    std::string styleSheet() {
        std::string sheet = m_art.palette();
        // Resolving a style can find another lender and append it to m_lenders. Counting by index
        // survives that and visits the newcomer as well, where iterators could be invalidated.
        for (size_t i = 0; i < m_lenders.size(); ++i) sheet += resolveUrls(m_lenders[i]->style, *m_lenders[i], 0);
        return sheet + resolveUrls(m_drawing.style, m_drawing, 0);
    }

    Art::Element find(const std::string& id, const Drawing& from) {
        const auto hasId = [&](pugi::xml_node node) {
            const auto attribute = node.attribute("id");
            return attribute && substitute(attribute.value(), m_variant) == id;
        };
        if (&from == &m_drawing) {
            // Ids inside the frame itself come first, and they are compared after substitution, so
            // an id may depend on the variant.
            if (const pugi::xml_node local = m_element.find_node(hasId)) return {&from, local};
        }
        Art::Element found = m_art.find(id, from);
        if (!found.node) found = m_art.find(id, m_drawing);
        if (!found.node) fail(fmt::format("nothing has the id \"{}\"", id));
        // The frame's own drawing is not a lender, because styleSheet() adds its rules last.
        if (found.drawing != &m_drawing && std::ranges::count(m_lenders, found.drawing) == 0) {
            m_lenders.push_back(found.drawing);
        }
        return found;
    }

    /// Puts a gradient, clip path or the like among the definitions, under an id that no other file can clash with.
    std::string define(const std::string& id, const Drawing& from, int depth) {
        const Art::Element found = find(id, from);
        // An id "glow" found in lamp.svg becomes "lamp--glow". The name comes from the file that
        // holds the definition, so two files that borrow it share one copy.
        const std::string unique = found.drawing->path.stem().string() + "--" + id;
        // The id is recorded before the copy is made, so a definition that refers back to itself
        // ends here instead of recursing.
        if (m_defined.insert(unique).second) setAttribute(copy(found, m_defs, depth + 1), "id", unique);
        return unique;
    }

    std::string resolveUrls(std::string text, const Drawing& from, int depth) {
        constexpr std::string_view opening = "url(#";
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            // In "url(#glow)" this moves from 0 to 5, and the length up to the bracket is 4. The
            // next search starts at the name just put in, which does not match again.
            at += opening.size();
            const size_t length = text.find(')', at) - at;
            text.replace(at, length, define(text.substr(at, length), from, depth));
        }
        return text;
    }

    pugi::xml_node copy(Art::Element source, pugi::xml_node parent, int depth) {
        if (depth > kDeepestUse) fail("a shape uses itself");
        pugi::xml_node node = parent.append_child(source.node.type());
        if (source.node.type() != pugi::node_element) {
            node.set_value(substitute(source.node.value(), m_variant).c_str());
            return node;
        }

        node.set_name(source.node.name());
        std::string reference;
        for (const auto attribute : source.node.attributes()) {
            const std::string value = substitute(attribute.value(), m_variant);
            // Matches both "href" and "xlink:href". A value that does not start with '#', such as
            // the path of an image, is copied like any other attribute.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                reference = value.substr(1);
            } else {
                node.append_attribute(attribute.name()) = resolveUrls(value, *source.drawing, depth).c_str();
            }
        }
        for (const auto child : source.node.children()) copy({source.drawing, child}, node, depth);

        if (reference.empty()) return node;
        if (isNamed(node, "use") && !isNamed(parent, "clipPath")) { // a clip path may hold no group
            expandUse(node, find(reference, *source.drawing), depth);
        } else {
            // The target goes among the definitions and the reference follows its new id. This
            // serves a gradient that builds on another one, for example.
            setAttribute(node, "href", '#' + define(reference, *source.drawing, depth));
        }
        return node;
    }

    void expandUse(pugi::xml_node use, Art::Element target, int depth) {
        use.set_name("g");
        if (use.attribute("x") || use.attribute("y")) {
            // The shift goes after the element's own transform, as SVG demands: "scale(2)" with x
            // 3 and y 4 becomes "scale(2) translate(3 4)", which moves the shape by 6 and 8.
            setAttribute(use, "transform",
                         fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                     use.attribute("x").as_double(), use.attribute("y").as_double()));
        }
        pugi::xml_node shape = copy(target, use, depth + 1);
        // A symbol is not drawn where it stands, but a nested svg is, and it also understands the
        // symbol's viewBox.
        if (isNamed(shape, "symbol")) shape.set_name("svg");
        if (!isNamed(shape, "svg")) return;
        for (const char* side : {"width", "height"}) {
            // A size on the use element overrides that of the shape; without one the shape keeps
            // its own.
            if (const auto size = use.attribute(side)) setAttribute(shape, side, size.value());
        }
        // A frame's x and y tell where it lies in its file. Kept, they would add to the shift
        // above: a frame at 100 used at 10 would land at 110.
        if (shape.attribute("data-frame")) {
            for (const char* place : {"x", "y"}) shape.remove_attribute(place);
        }
    }

    Art& m_art;
    const Drawing& m_drawing;
    pugi::xml_node m_element;
    const Variant& m_variant;
    pugi::xml_document m_document;
    pugi::xml_node m_defs;
    std::set<std::string> m_defined;
    // Without duplicates and in the order found, which decides whose rule wins between two
    // lenders.
    std::vector<const Drawing*> m_lenders;
};

} // namespace

std::vector<Frame> cutFrames(Art& art, const Drawing& drawing) {
    std::vector<Frame> frames;
    for (const pugi::xml_node element : drawing.frames) {
        const char* each = element.attribute("data-each").value();
        const auto variants = expandVariants(each);
        if (!variants) throw Error(drawing.path, fmt::format("malformed variants \"{}\"", each));
        // A fresh Cutter for each variant keeps definitions and lenders of one document out of the
        // next.
        for (const Variant& variant : *variants) frames.push_back(Cutter(art, drawing, element, variant).cut());
    }
    return frames;
}

} // namespace mv::bake
