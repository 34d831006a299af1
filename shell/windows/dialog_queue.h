#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

// Modal dialogs, one after another. The page's script runs on behind a dialog and may ask for the next, but
// one that ends by itself, as the splash and the download do, can never end once another lies over it.
class DialogQueue {
public:
    // Calls `show` now, or when those before it have returned. It is dropped while another of its kind is
    // open or waits: the page keeps only one callback for each kind and browser, too.
    void Show(std::string kind, std::function<void()> show) {
        if (m_isClosed || std::ranges::count(m_turns, kind, &Turn::kind) > 0) return;
        m_turns.push_back({std::move(kind), std::move(show)});
        if (m_turns.size() > 1) return;
        for (; !m_turns.empty() && !m_isClosed; m_turns.pop_front()) m_turns.front().show();
    }

    // An open dialog is left to its user, and no other follows it.
    void Close() { m_isClosed = true; }
    bool IsClosed() const { return m_isClosed; }

private:
    struct Turn {
        std::string kind;
        std::function<void()> show;
    };

    std::deque<Turn> m_turns;  // The first is open.
    bool m_isClosed = false;
};
