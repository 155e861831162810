#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/net/workers.h"
#include "platform/services/gif_encoder.h"

namespace rb::Quorvane::ClipGif {

// Encodes one clip on a worker thread. Clips are written one after another, since they all go to the same file, and
// one that has begun is finished even if the game is quitting. The reports arrive on the main thread.
struct GIFMaker {
  static void Start(GIFMaker maker, ThreadPriority priority);

  GifEncoder m_Encoder;
  std::vector<GifFrame> m_Frames;
  std::string m_FilePath;
  std::function<void(int id, float fraction)> m_OnFileSaveProgress;
  std::function<void(int id, const std::string& path, bool written)> m_OnFileSaved;
  int m_Id = workerId++;

 private:
  void Run();

  static inline int workerId = 1;
  static inline std::shared_future<void> previousClip;
};

}  // namespace rb::Quorvane::ClipGif
