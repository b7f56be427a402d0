/*
 * Turns placements into child elements and back, and reports an absent element or a bad index as
 * `ClipError`. Both directions walk one table of field names, so a matrix that is written can be
 * read again. Alpha is written here, while `FrameData::importFromXML` reads it.
 */
#include "clips/ClipXml.h"

#include "platform/data/Strings.h"

namespace clips {

namespace {

constexpr std::pair<std::string_view, double Matrix::*> MATRIX_FIELDS[] = {{"a", &Matrix::a},   {"b", &Matrix::b},
                                                                           {"c", &Matrix::c},   {"d", &Matrix::d},
                                                                           {"tx", &Matrix::tx}, {"ty", &Matrix::ty}};

} // namespace

Matrix readPlacement(const Xml& element) {
    const Xml transform = element.child("transform");
    if (!transform) {
        const Xml position = element.child("position");
        return Matrix::translation(position.numberAttribute("x"), position.numberAttribute("y"));
    }
    Matrix matrix;
    for (const auto& [name, field] : MATRIX_FIELDS)
        matrix.*field = transform.numberAttribute(name);
    return matrix;
}

void writePlacement(Xml element, const Matrix& matrix, double alpha) {
    // A missing `alpha` stands for 1, the default that `FrameData::importFromXML` supplies.
    if (alpha != 1)
        element.appendChild("alpha").setText(numberToText(alpha));
    if (matrix == Matrix{})
        return;
    Xml transform = element.appendChild("transform");
    for (const auto& [name, field] : MATRIX_FIELDS)
        transform.setAttribute(name, matrix.*field);
}

Xml requireChild(const Xml& element, const std::string& name) {
    const Xml child = element.child(name);
    if (!child)
        throw ClipError("The clip lacks its \"" + name + "\" element.");
    return child;
}

std::size_t readIndex(const Xml& element, const std::string& attribute, std::size_t size) {
    // The fallback of -1 sends a missing attribute into the same throw as an index outside the
    // list. With a size of 3, "2" passes and "3" throws; an empty list refuses all indices.
    const int index = element.intAttribute(attribute, -1);
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw ClipError("The clip has no " + attribute + " \"" + element.attribute(attribute) + "\".");
    return static_cast<std::size_t>(index);
}

} // namespace clips
