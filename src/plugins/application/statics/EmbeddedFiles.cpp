//@ EmbeddedFiles

//@ Report Bitmap Image Files Folders

namespace game {
namespace {

Bytes read(std::string_view url) {
    const auto path = Folders::contentFile(url);
    auto bytes = path ? readFile(*path) : Result<Bytes>(Bytes{});
    return bytes ? std::move(*bytes) : Bytes{};
}

} // namespace

Ref<Image> embeddedImage(std::string_view url) {
    if (std::optional<Bitmap> bitmap = Bitmap::decode(read(url)))
        return Image::fromBitmap(std::move(*bitmap));
    report(Problem::BadContent, std::string(url));
    return Image::fromBitmap(Bitmap(1, 1));
}

Xml embeddedXml(std::string_view url) {
    const Bytes bytes = read(url);
    if (const auto document = Xml::parse(std::string(bytes.begin(), bytes.end())))
        return *document;
    report(Problem::BadContent, std::string(url));
    return {};
}

Ref<Image> makeSpinnerImage() {
    const Ref<Image> spinner = embeddedImage("images/spinner.png");
    spinner->setSmoothing(Smoothing::Trilinear);
    spinner->alignPivot();
    return spinner;
}

} // namespace game
