/*
 * Chains encoding jobs through a future: a job waits for the one started before it, encodes its
 * frames and posts its reports to the main thread.
 */
#include "services/gif/gif_maker.h"

#include <utility>

#include "platform/base/main_thread.h"

namespace rb::Quorvane::ClipGif {

void GIFMaker::Start(GIFMaker maker, ThreadPriority priority) {
  const auto finished = std::make_shared<std::promise<void>>();
  // The first clip gets an invalid future and does not wait. previousClip has no lock, so Start
  // must be called from one thread.
  const auto turn = std::exchange(previousClip, finished->get_future());
  Workers::Start(
      [maker = std::move(maker), turn, finished](std::stop_token) mutable {
        if (turn.valid()) turn.wait();
        maker.Run();
        finished->set_value();
      },
      /*patience=*/std::chrono::minutes(1), priority);
}

void GIFMaker::Run() {
  const std::vector<GifFrame> frames = std::move(m_Frames);  // freed here, not on the main thread
  m_Encoder.Start(m_FilePath);
  for (size_t i = 0; i < frames.size(); ++i) {
    m_Encoder.AddFrame(frames[i]);
    // Four frames report 0, 0.25, 0.5 and 0.75; the end is told by m_OnFileSaved, not by a
    // fraction of 1.
    MainThread::Post(
        std::bind_front(m_OnFileSaveProgress, m_Id, static_cast<float>(i) / static_cast<float>(frames.size())));
  }
  MainThread::Post(std::bind_front(m_OnFileSaved, m_Id, m_FilePath, m_Encoder.Finish()));
}

}  // namespace rb::Quorvane::ClipGif
