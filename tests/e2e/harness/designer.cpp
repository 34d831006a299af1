/*
 * Finds things on the page by script and works them with real mouse and key input through the
 * desktop. Locate is the base: it waits for a usable node, scrolls it into view and gives its
 * centre on the screen. Click builds on it, and Enter and StartFrom on Click. Edit, in the header,
 * reads the picture's address before an action and waits for a different one after it.
 */
#include "tests/e2e/harness/designer.h"

#include <cmath>

namespace test {
namespace {

// A script expression for the node.
std::string Usable(const std::string& selector) {
    // A node that is not rendered has no client rects, and closest() looks at the node itself as
    // well as its ancestors. With no match, find() gives undefined, which WaitFor takes as "not
    // yet".
    return "[...document.querySelectorAll(" + Quoted(selector) +
           ")].find(node => node.getClientRects().length && !node.closest('[inert], :disabled'))";
}

}  // namespace

// The page lies in the middle of the window, which has a border unless it is maximised.
Desktop::Point Designer::Rounded(double x, double y) const {
    // Half of what the window has over the page is the border on either side. A window at x 100,
    // 1000 wide, around a page of 980 puts the page's left edge at 110.
    const Desktop::Rect window = m_program.Screen().Geometry(m_program.MainWindow());
    const Json::Value inside = m_program.Evaluate("[innerWidth, innerHeight]");
    const double left = window.x + (window.width - inside[0].asInt()) / 2.0;
    const double top = window.y + (window.height - inside[1].asInt()) / 2.0;
    return {static_cast<int>(std::lround(left + x)), static_cast<int>(std::lround(top + y))};
}

Desktop::Point Designer::Locate(const std::string& selector) const {
    m_program.WaitFor(Usable(selector));
    // Scrolling must come before measuring, because it moves the box.
    const Json::Value box = m_program.Run("const node = " + Usable(selector) + R"(;
        node.scrollIntoView({block: 'nearest'});
        return node.getBoundingClientRect().toJSON();)");
    return Rounded(box["x"].asDouble() + box["width"].asDouble() / 2,
                   box["y"].asDouble() + box["height"].asDouble() / 2);
}

// Input and script reach the page by different roads, so the next look must wait for the click.
void Designer::Click(const std::string& selector) const {
    const Desktop::Point point = Locate(selector);
    // The listener must be in place before the click, and the flag is lowered so that an earlier
    // click does not count.
    m_program.Run("window.clicked = false; addEventListener('mouseup', () => clicked = true, {once: true});");
    m_program.Screen().Click(point);
    m_program.WaitFor("clicked");
}

std::string Designer::Text(const std::string& selector) const {
    m_program.WaitFor(Usable(selector));
    return m_program.Evaluate(Usable(selector) + ".textContent").asString();
}

void Designer::Enter(const std::string& selector, const std::string& text) const {
    Click(selector);
    m_program.Screen().Key("ctrl+a");
    m_program.Screen().Type(text);
    m_program.WaitFor(Usable(selector) + ".value == " + Quoted(text));
}

void Designer::StartFrom(const std::string& systemLabel) const {
    Click("[data-template='" + systemLabel + "']");
    Click(Action("confirm"));
    Locate(".picture img");
}

// A paper 50 mm wide that shows 400 pixels wide has a scale of 8, so x = 10 lies 80 pixels from
// its left edge. The same scale serves for y.
Desktop::Point Designer::OnPaper(double x, double y, double paperWidth) const {
    const Json::Value paper = m_program.Evaluate(Usable(".paper") + ".getBoundingClientRect().toJSON()");
    const double scale = paper["width"].asDouble() / paperWidth;
    return Rounded(paper["x"].asDouble() + x * scale, paper["y"].asDouble() + y * scale);
}

std::filesystem::path Designer::LabelFile(const std::string& category, const std::string& name) const {
    return m_program.Folder() / "Files/UserLabels" / category / (name + ".kdwx");
}

std::string Designer::PictureAddress() const {
    Locate("[data-status=saved]");
    return m_program.Evaluate(Usable(".picture img") + ".src").asString();
}

void Designer::WaitForPictureOtherThan(const std::string& address) const {
    m_program.WaitFor(Usable(".picture img") + ".src != " + Quoted(address) + " && " +
                      Usable("[data-status=saved]"));
}

}  // namespace test
