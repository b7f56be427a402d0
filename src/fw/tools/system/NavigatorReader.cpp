/*
 * Loads a small generated page into a hidden web view and questions it about its `navigator`. The
 * chain starts when the page is ready: `askNext` calls one script function, the script answers
 * through the bridge, and `onAnswer` stores the value and asks again. `_asked` tracks the
 * progress. When the table is used up, or at a failure, `finish` takes the reader down and
 * reports.
 */
#include "fw/tools/system/NavigatorReader.h"

#include "fw/tools/loggers/Log.h"
#include "platform/device/HiddenWebView.h"

#include <fmt/format.h>

namespace fw {
namespace {

// Ties a script function to the callback name it answers to, the `navigator` member it reads and
// the field that receives the value. The page, the registration and the asking all use this table,
// so a new row is enough for a new question.
struct Question {
    const char* function;
    const char* callback;
    const char* scriptMember;
    std::string Navigator::*member;
};

constexpr Question QUESTIONS[] = {
    {"getNavigatorUserAgent", "callBackNavigatorUserAgent", "userAgent", &Navigator::userAgent},
    {"getNavigatorLanguage", "callBackNavigatorLanguage", "language", &Navigator::language},
    {"getNavigatorAppName", "callBackNavigatorAppName", "appName", &Navigator::appName},
    {"getNavigatorAppVersion", "callBackNavigatorAppVersion", "appVersion", &Navigator::appVersion},
};

std::string page() {
    std::string script;
    for (const Question& question : QUESTIONS) {
        script += fmt::format("function {}() {{ bridge.call(\"{}\", navigator.{}); }}\n", question.function,
                              question.callback, question.scriptMember);
    }
    return "<html><head><meta charset=\"UTF-8\"><script>\n" + script + "</script></head><body></body></html>";
}

} // namespace

void NavigatorReader::setUp() {
    Object::setUp();
    HiddenWebView::prepareBridge(callback(&NavigatorReader::loadPage));
}

void NavigatorReader::tearDown() {
    destroyAndReset(_webView);
    Object::tearDown();
}

void NavigatorReader::loadPage() {
    _webView = make<HiddenWebView>();
    // The field is bound into each callback, so one `onAnswer` serves all questions.
    for (const Question& question : QUESTIONS)
        _webView->addCallback(question.callback, callback(&NavigatorReader::onAnswer, question.member));
    _webView->addEventListener(HiddenWebView::PAGE_READY, callback(&NavigatorReader::askNext));
    _webView->addEventListener(HiddenWebView::FAILED, callback(&NavigatorReader::onFailed));
    // Loading comes last, when the answers and both page events already have their handlers.
    _webView->loadString(page());
}

void NavigatorReader::askNext() {
    // The index moves on before the script runs, so an answer always finds the next question
    // ready.
    if (_asked < std::size(QUESTIONS))
        _webView->call(QUESTIONS[_asked++].function);
    else
        finish(_navigator);
}

void NavigatorReader::onAnswer(std::string Navigator::*member, const std::string& value) {
    _navigator.*member = value;
    askNext();
}

void NavigatorReader::onFailed(const std::string& reason) {
    // `_asked` is already one past the question in progress, hence the - 1. At 0 nothing has been
    // asked, so the page itself failed.
    const char* step = _asked == 0 ? "loading the page script" : QUESTIONS[_asked - 1].function;
    Log::e(fmt::format("SystemProperties initialization - Error when trying to retrieve asynchronous properties - "
                       "{}: {}",
                       step, reason),
           this);
    finish(std::nullopt);
}

// `navigator` is a separate optional made by the caller, not a reference to `_navigator`, so
// taking the reader down does not touch the result.
void NavigatorReader::finish(const std::optional<Navigator>& navigator) {
    destroy();
    _onDone(navigator);
}

} // namespace fw
