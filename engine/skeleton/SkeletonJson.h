// Reads skeleton data from its JSON file. The file is one object:
//
//   {
//     "name": "woman",
//     "pages": [ { "name": "woman_body.png", "width": 256, "height": 256,
//                  "texture": "spine/mainroler/woman/woman_body",          (optional resource path)
//                  "regions": [ { "name": "body", "x": 0, "y": 0, "width": 64, "height": 128 } ] } ],
//     "bones": [ { "name": "root" },
//                { "name": "hip", "parent": "root", "x": 0, "y": 10, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1 } ],                          (parents come first)
//     "slots": [ { "name": "body", "bone": "hip", "attachment": "body" } ],  (draw order)
//     "skins": [ { "name": "default",
//                  "attachments": [ { "slot": "body", "name": "body", "type": "region",
//                                     "region": "body", "x": 0, "y": 0, "rotation": 0,
//                                     "scaleX": 1, "scaleY": 1, "width": 64, "height": 128 } ] } ],
//     "animations": [ { "name": "idle", "duration": 1.0,
//                       "bones": [ { "bone": "hip", "rotate": [[0, 0], [0.5, 15]],
//                                    "translate": [[0, 0, 0], [1, 5, 0]], "scale": [[0, 1, 1]] } ],
//                       "slots": [ { "slot": "body", "attachment": [[0, "body"], [0.5, null]] } ] } ]
//   }
//
// Numbers default to 0 (scales to 1); "type" is "region" (default), "boundingbox" or "point"; a
// region attachment's "region" defaults to its name; "duration" defaults to the last key's time.
// Keys are [time, value...] arrays in ascending time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct SkeletonParse {
    std::shared_ptr<SkeletonData> data;  // none on error
    std::string error;
    // Resource path of each page's texture, by page index (empty when the page names none).
    std::vector<std::string> pageTextures;
};

SkeletonParse parseSkeletonJson(std::string_view json);

}  // namespace engine::skeleton
