#include "paths/coverage_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/cairo_handles.h"

namespace PathLib {
namespace {

using platform::Surface;
using Path = platform::Handle<cairo_path_t, cairo_path_destroy>;

// cairo keeps its points on a grid of 1/256 pixel, so these are exact.
constexpr double kGrid = 256;

// Thousands of glyphs at the size of lettering. When it is full, the cache starts again.
constexpr std::size_t kMaxKeptBytes = 32 << 20;

// Contours are grouped pair by pair; a path with more of them is filled as it is.
constexpr std::size_t kMaxContours = 4096;

// The pixels that a contour can reach, right and bottom excluded.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Box With(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    std::size_t Area() const { return static_cast<std::size_t>(right - left) * (bottom - top); }
};

struct Contour {
    int begin = 0, end = 0;  // in the path's data
    Box box;
};

std::vector<Contour> SplitIntoContours(const cairo_path_t& path) {
    std::vector<Contour> contours;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t& header = path.data[i];
        if (header.header.type == CAIRO_PATH_MOVE_TO || contours.empty()) contours.push_back({i, i, {}});
        contours.back().end = i + header.header.length;
    }
    for (Contour& contour : contours) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (int i = contour.begin; i < contour.end; i += path.data[i].header.length) {
            for (int point = 1; point < path.data[i].header.length; ++point) {
                const auto& [x, y] = path.data[i + point].point;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (left <= right) {
            contour.box = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                           static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
        }
    }
    return contours;
}

// Contours that reach a pixel in common end up in one group, in the order of the path.
std::vector<std::vector<int>> GroupContours(const std::vector<Contour>& contours) {
    std::vector<int> leader(contours.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](int i) {
        while (leader[i] != i) i = leader[i] = leader[leader[i]];
        return i;
    };
    for (std::size_t i = 0; i < contours.size(); ++i) {
        for (std::size_t j = i + 1; j < contours.size(); ++j) {
            if (contours[i].box.Meets(contours[j].box))
                leader[find(static_cast<int>(j))] = find(static_cast<int>(i));
        }
    }
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf(contours.size(), -1);
    for (std::size_t i = 0; i < contours.size(); ++i) {
        int& group = groupOf[find(static_cast<int>(i))];
        if (group < 0) {
            group = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[group].push_back(static_cast<int>(i));
    }
    return groups;
}

// What cairo makes of a group: how it fills, and its points relative to the corner of its box.
std::string KeyOf(cairo_t* context, const cairo_path_t& path, const std::vector<Contour>& contours,
                  const std::vector<int>& group, const Box& box) {
    std::vector<std::int32_t> words = {
        cairo_get_fill_rule(context), cairo_get_antialias(context),
        static_cast<std::int32_t>(std::lround(cairo_get_tolerance(context) * 1e6)), box.right - box.left,
        box.bottom - box.top};
    for (const int index : group) {
        for (int i = contours[index].begin; i < contours[index].end; i += path.data[i].header.length) {
            words.push_back(path.data[i].header.type);
            for (int point = 1; point < path.data[i].header.length; ++point) {
                const auto& [x, y] = path.data[i + point].point;
                words.push_back(static_cast<std::int32_t>(std::lround((x - box.left) * kGrid)));
                words.push_back(static_cast<std::int32_t>(std::lround((y - box.top) * kGrid)));
            }
        }
    }
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(words[0])};
}

std::vector<cairo_path_data_t> Gather(const cairo_path_t& path, const std::vector<Contour>& contours,
                                      const std::vector<int>& group) {
    std::vector<cairo_path_data_t> data;
    for (const int index : group) {
        data.insert(data.end(), path.data + contours[index].begin, path.data + contours[index].end);
    }
    return data;
}

void Append(cairo_t* context, std::vector<cairo_path_data_t>& data) {
    const cairo_path_t path = {CAIRO_STATUS_SUCCESS, data.data(), static_cast<int>(data.size())};
    cairo_append_path(context, &path);
}

// The coverage of a group, as one fill of it gives.
Surface Render(cairo_t* context, const cairo_path_t& path, const std::vector<Contour>& contours,
               const std::vector<int>& group, const Box& box) {
    std::vector<cairo_path_data_t> data = Gather(path, contours, group);
    for (std::size_t i = 0; i < data.size(); i += data[i].header.length) {
        for (int point = 1; point < data[i].header.length; ++point) {
            data[i + point].point.x -= box.left;
            data[i + point].point.y -= box.top;
        }
    }
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, box.right - box.left, box.bottom - box.top));
    const platform::Context drawing(cairo_create(mask.get()));
    cairo_set_fill_rule(drawing.get(), cairo_get_fill_rule(context));
    cairo_set_antialias(drawing.get(), cairo_get_antialias(context));
    cairo_set_tolerance(drawing.get(), cairo_get_tolerance(context));
    Append(drawing.get(), data);
    cairo_fill(drawing.get());
    if (cairo_status(drawing.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(mask.get());
    return mask;
}

// Masks by their key, up to a number of bytes. When it is full, it starts again.
class Masks {
public:
    explicit Masks(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

    Surface Find(const std::string& key) const {
        const auto found = m_masks.find(key);
        return found == m_masks.end() ? nullptr : Surface(cairo_surface_reference(found->second.get()));
    }

    void Keep(std::string key, const Surface& mask) {
        const std::size_t bytes =
            key.size() + static_cast<std::size_t>(cairo_image_surface_get_stride(mask.get())) *
                             cairo_image_surface_get_height(mask.get());
        if (m_bytes + bytes > m_maxBytes) {
            m_masks.clear();
            m_bytes = 0;
        }
        Surface kept(cairo_surface_reference(mask.get()));  // released here when it was there already
        if (m_masks.try_emplace(std::move(key), std::move(kept)).second) m_bytes += bytes;
    }

private:
    std::unordered_map<std::string, Surface> m_masks;
    std::size_t m_bytes = 0;
    std::size_t m_maxBytes;
};

// What every thread has drawn, so that a print started on a fresh thread finds the glyphs of the last.
// Threads that draw parts of one picture look for the same glyphs at once, so it is shared out by key.
class SharedMasks {
public:
    Surface Find(const std::string& key) {
        Shard& shard = ShardOf(key);
        const std::lock_guard lock(shard.mutex);
        return shard.masks.Find(key);
    }

    void Keep(std::string key, const Surface& mask) {
        Shard& shard = ShardOf(key);
        const std::lock_guard lock(shard.mutex);
        shard.masks.Keep(std::move(key), mask);
    }

private:
    static constexpr std::size_t kShards = 32;

    struct Shard {
        std::mutex mutex;
        Masks masks{kMaxKeptBytes / kShards};
    };

    Shard& ShardOf(const std::string& key) { return m_shards[std::hash<std::string>()(key) % kShards]; }

    std::array<Shard, kShards> m_shards;
};

SharedMasks& TheCache() {
    static SharedMasks cache;
    return cache;
}

// A thread lays on copies of its own: threads that laid on one surface together would take turns at its
// count of references.
Masks& OwnCopies() {
    thread_local Masks copies(kMaxKeptBytes / 8);
    return copies;
}

Surface CopyOf(const Surface& mask) {
    const int width = cairo_image_surface_get_width(mask.get());
    const int height = cairo_image_surface_get_height(mask.get());
    Surface copy(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    const int from = cairo_image_surface_get_stride(mask.get());
    const int to = cairo_image_surface_get_stride(copy.get());
    const unsigned char* source = cairo_image_surface_get_data(mask.get());
    unsigned char* target = cairo_image_surface_get_data(copy.get());
    for (int y = 0; y < height; ++y) std::copy_n(source + y * from, width, target + y * to);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

// The coverage of a group, from this thread's copies, all threads' masks, or drawn anew; nothing when it is
// too large to keep.
Surface MaskOf(cairo_t* context, const cairo_path_t& path, const std::vector<Contour>& contours,
               const std::vector<int>& group, const Box& box) {
    const std::string key = KeyOf(context, path, contours, group, box);
    if (Surface own = OwnCopies().Find(key)) return own;
    Surface mask = TheCache().Find(key);
    if (!mask && box.Area() <= kMaxKeptBytes / 16) {
        mask = Render(context, path, contours, group, box);
        if (mask) TheCache().Keep(key, mask);
    }
    if (!mask) return nullptr;
    Surface copy = CopyOf(mask);
    if (copy) OwnCopies().Keep(key, copy);
    return copy ? std::move(copy) : std::move(mask);
}

}  // namespace

void FillPreservingThroughCache(cairo_t* context) {
    cairo_save(context);
    cairo_identity_matrix(context);  // The path comes out in pixels, exactly as cairo keeps it.
    const Path path(cairo_copy_path(context));
    const std::vector<Contour> contours =
        path->status == CAIRO_STATUS_SUCCESS ? SplitIntoContours(*path) : std::vector<Contour>();
    if (contours.empty() || contours.size() > kMaxContours) {
        cairo_restore(context);
        cairo_fill_preserve(context);
        return;
    }
    for (const std::vector<int>& group : GroupContours(contours)) {
        Box box = contours[group.front()].box;
        for (const int index : group) box = box.With(contours[index].box);
        if (box.right <= box.left || box.bottom <= box.top) continue;

        const Surface mask = MaskOf(context, *path, contours, group, box);
        if (!mask) {  // too large to keep: this group alone, as it is
            cairo_new_path(context);
            std::vector<cairo_path_data_t> data = Gather(*path, contours, group);
            Append(context, data);
            cairo_fill(context);
            continue;
        }
        cairo_mask_surface(context, mask.get(), box.left, box.top);
    }
    cairo_new_path(context);
    cairo_append_path(context, path.get());
    cairo_restore(context);
}

}  // namespace PathLib
