/*
 * Drives a video player through two entry points that can come in either order, the engine's Start
 * and a caller's Play. Both go through SetUp, whose flag lets the address and the prepare request
 * happen once, and m_bPlayed tells Start whether it may still hide the object.
 */
#include "ui/framework/VideoPlayerController.h"

#include "engine/io/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"

namespace ballpark {

void VideoPlayerController::Start() {
    SetUp();
    if (!m_bPlayed) gameObject()->SetActive(false);
}

void VideoPlayerController::SetUp() {
    if (m_bSetUp) return;
    m_bSetUp = true;
    m_videoPlayer = GetComponent<engine::VideoPlayer>();
    if (engine::VideoPlayer* player = m_videoPlayer.get()) {
        player->url(engine::Format("{0}/{1}", engine::Application::streamingAssetsPath(), m_FileName));
        StartCoroutine(PrepareVideo());
    }
}

engine::Routine VideoPlayerController::PrepareVideo() {
    // The loop looks the player up again on each round, since it can be destroyed during the 0.1
    // second wait.
    m_videoPlayer->Prepare();
    while (m_videoPlayer.get() && !m_videoPlayer->isPrepared()) co_await engine::WaitForSeconds(0.1f);
}

void VideoPlayerController::Play() {
    SetUp();
    m_bPlayed = true;
    engine::VideoPlayer* player = m_videoPlayer.get();
    if (player != nullptr)
        if (engine::RenderTexture* target = player->targetTexture()) target->Release();
    gameObject()->SetActive(true);
    if (player == nullptr) return;
    player->time(0.0);
    player->Play();
}

void VideoPlayerController::SetActive(bool bActive) { gameObject()->SetActive(bActive); }

}  // namespace ballpark
